#pragma once

#include <QFont>

namespace toolkit {

enum class Typeface { Rounded, Calibri, Comic };

struct Font {
    Typeface face = Typeface::Calibri;
    double points = 10.5;
    bool italic = false;
    bool underline = false;

    /// The named font where it is installed, else its stand-in.
    QFont resolved() const;

    // In pixels. The layouts are made for the named fonts, so these are their figures also when a stand-in draws.
    int ascent() const;
    int lineHeight() const;
};

/// "Arial Rounded MT Bold"
constexpr Font rounded(double points)
{
    return {Typeface::Rounded, points};
}

/// "Calibri"
constexpr Font calibri(double points)
{
    return {Typeface::Calibri, points};
}

/// "Comic Sans MS", bold
constexpr Font comic(double points)
{
    return {Typeface::Comic, points};
}

constexpr Font italic(Font font)
{
    font.italic = true;
    return font;
}

constexpr Font underlined(Font font)
{
    font.underline = true;
    return font;
}

} // namespace toolkit
