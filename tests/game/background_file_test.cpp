/*
 * Checks how the record of the background path is read and written: which contents yield a
 * picture, what is refused, and what survives a failed write. The tests share a fixture with a
 * folder, a board and one record file.
 */
#include "tests/support/player.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tarnuk {
namespace {

using BackgroundFile = GameTest;

TEST_F(BackgroundFile, ItDecidesOverTheChoiceOfThisRunWheneverItYieldsAPicture)
{
    const QColor chosen = red;
    const QColor saved = blue;
    shared.BackgroundPath = writePicture("chosen.jpg", chosen);
    const QByteArray path = writePicture("día \"1\".jpg", saved).toUtf8();

    // The first line counts without its first and last character, whatever they are. So a path
    // without quotes loses its "/" and its final "g" and names no file, an empty result means a
    // white board, and a line too short to strip leaves this run's choice in force.
    const std::vector<std::pair<QByteArray, QColor>> cases{
        {'"' + path + "\"\r\n", saved},
        {'"' + path + '"', saved},
        {'"' + path + "\"\r\nmore lines\r\n", saved},
        {"ñ" + path + "?\r", saved},
        {"\"\"\r\n", white},
        {"\r\n", white},
        {"", chosen},
        {"x\r\n", chosen},
        {path + "\r\n", chosen},
        {'"' + path + ".gone\"\r\n", chosen},
        {QByteArray("\xff\0\xfe\x80\0", 5), chosen},
    };
    EXPECT_EQ(background(), chosen) << "with no file";
    for (const auto& [content, expected] : cases) {
        writeFile(fileName, content);
        board.unload();
        EXPECT_EQ(background(), expected) << content.toStdString();
    }
}

TEST_F(BackgroundFile, AnEndlessLineAPipeOrAFolderIsNoRecord)
{
    ASSERT_TRUE(QFile::resize(writeFile("endless", "\""), qint64(1) << 30));
    // Opening a pipe for reading normally blocks until somebody writes to it, so a reader that
    // simply opened this one would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("pipe")), 0600), 0);
    for (const char* name : {"endless", "pipe", "."})
        EXPECT_FALSE(BackgroundPathFile(folder.filePath(name)).read()) << name;
    EXPECT_FALSE(BackgroundPathFile(folder.filePath("pipe")).write(""));
}

TEST_F(BackgroundFile, AFailedWriteLeavesTheOldRecord)
{
    ASSERT_TRUE(backgroundFile.write("/old.jpg"));

    // 0xd800 is half a surrogate pair and has no UTF-8 form; a line break would split the one-line
    // record.
    for (const QString& path : {QString("/a\nb.jpg"), QString("/a\rb.jpg"), "/a" + QString(QChar(0xd800)) + ".jpg"})
        EXPECT_FALSE(backgroundFile.write(path));

    // A disk with room for five bytes.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{5, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which kills the process by default. Ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = backgroundFile.write("/new.jpg");
    // The limit holds for the whole process, so it goes back before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(fileLocation()), "\"/old.jpg\"\r\n");
}

} // namespace
} // namespace tarnuk
