/*
 * Lets the player choose a background picture and a letter style, showing each choice at once.
 * Styles go straight into shared and backgrounds also onto the board, so OK has only the
 * background file left to write. Picking a folder fills the file list, and picking a file there
 * leads through chooseBackground to the preview.
 */
#include "shell/design_chooser.h"

#include "game/letter_style.h"

#include <QDir>

namespace tarnuk {
namespace {

// Chooses where browsing begins when no folder is remembered. Outside Windows "C:/Users" is a
// relative path, which isAbsolute rejects even if such a folder happens to exist, and the home
// folder is used.
QString firstFolder()
{
    const QDir users("C:/Users");
    return users.isAbsolute() && users.exists() ? users.path() : QDir::homePath();
}

} // namespace

void frmDiseño::Form_Load()
{
    wireControls();

    // Indexed by the number of the Style, so the order of the buttons must follow the values of
    // that enum.
    const std::array styleButtons{&ui->Option1, &ui->Option2, &ui->Option3};
    styleButtons.at(static_cast<size_t>(shared.LetterStyle))->select();
    ui->Dir1.setPath(shared.BackgroundFolder.isEmpty() ? firstFolder() : shared.BackgroundFolder);
    preview(board.picture());
    if (!shared.TransparentLetters)
        ui->cmdTrans.setTicked(false);
}

void frmDiseño::wireControls()
{
    ui->Dir1.onChange = [this] { ui->File1.setPath(ui->Dir1.path()); };
    ui->File1.onClick = [this] { File1_Click(); };
    ui->cmdNormal.onClick = [this] { chooseBackground(""); };
    ui->Option1.onClick = [this] { chooseStyle(Style::Normal); };
    ui->Option2.onClick = [this] { chooseStyle(Style::Colores); };
    ui->Option3.onClick = [this] { chooseStyle(Style::Nerolume); };
    ui->cmdTrans.onClick = [this] { shared.TransparentLetters = ui->cmdTrans.isTicked(); };
    // Applies the style again at each tick, so the sample also follows a change of
    // TransparentLetters.
    ui->tmrStyle.onTick = [this] { applyLetterStyle(ui->lblSample, shared); };
    ui->cmdOk.onClick = [this] { cmdOk_Click(); };
    greenUnderMouse(ui->cmdOk);
    ui->onMouseMove = [this] { ui->cmdOk.setBackColor(RestBlue); };
}

void frmDiseño::chooseStyle(Style style)
{
    shared.LetterStyle = style;
    // Transparency can be chosen only for the Normal style; the other two untick and lock the box.
    ui->cmdTrans.setEnabled(style == Style::Normal);
    ui->cmdTrans.setTicked(style == Style::Normal);
    applyLetterStyle(ui->lblSample, shared);
}

void frmDiseño::File1_Click()
{
    const QString& folder = ui->Dir1.path();
    // A root such as "C:/" already ends in a slash, while "C:/Fotos" needs one before the file
    // name is added. On Windows the latter is stored as "C:\Fotos\", and browsing starts there the
    // next time.
    shared.BackgroundFolder = QDir::toNativeSeparators(folder.endsWith(u'/') ? folder : folder + u'/');
    chooseBackground(shared.BackgroundFolder + ui->File1.fileName());
}

void frmDiseño::chooseBackground(const QString& path)
{
    // A file that cannot be loaded as a picture changes nothing: the path, the preview and the
    // board keep the previous background.
    const std::optional<Picture> picture = desktop().loadPicture(path);
    if (!picture)
        return;
    shared.BackgroundPath = path;
    backgroundChosen = true;
    preview(*picture);
    board.setPicture(*picture);
}

void frmDiseño::preview(const Picture& picture)
{
    // The picture appears both in the small preview and behind the dialog itself.
    ui->Image1.setPicture(picture);
    setPicture(picture);
}

void frmDiseño::cmdOk_Click()
{
    // Someone who came only to change the letters keeps the background saved in an earlier run.
    const bool mustWrite = backgroundChosen || !backgroundFile.exists();
    // A failed write only brings a message: the dialog still closes, and the board keeps the new
    // background for this run.
    if (mustWrite && !backgroundFile.write(shared.BackgroundPath))
        messageBox("El fondo no se guardó, para ver la causa vealo en Ayuda.", Message::Critical);
    board.show();
    unload();
}

} // namespace tarnuk
