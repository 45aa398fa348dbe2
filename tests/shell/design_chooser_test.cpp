#include "tests/support/player.h"

#include <QTest>
#include <QTreeWidget>

namespace tarnuk {
namespace {

struct Chooser : GameTest {
    Chooser()
    {
        shared.BackgroundFolder = folder.path() + '/';
        seat(2);
    }

    void open() { choose(*board.ui, "Cambiar diseño"); }
    QTreeWidget& files() { return *chooser.ui->frame().findChildren<QTreeWidget*>().last(); }

    void clickFile(int row)
    {
        QTest::mouseClick(files().viewport(), Qt::LeftButton, {},
                          files().visualItemRect(files().topLevelItem(row)).center());
    }
};

TEST_F(Chooser, APictureShowsAtOnceAndIsSavedForLaterGames)
{
    const QString path = writePicture("mis fotos/Árbol \"1\".JPG", red);
    for (const char* other : {"mis fotos/zorro.jpg", "mis fotos/Bosque.jpg", "mis fotos/nota.txt"})
        writeFile(other, "no picture");
    open();
    press(Qt::Key_Down);
    enter();
    ASSERT_EQ(chooser.ui->Dir1.path(), folder.filePath("mis fotos"));
    EXPECT_EQ(files().topLevelItemCount(), 3);

    clickFile(0);
    EXPECT_EQ(background(), red);
    clickFile(1);
    EXPECT_EQ(background(), red) << "a file that is no picture changes nothing";
    clickFile(0);
    click(chooser.ui->cmdNormal);
    EXPECT_EQ(background(), white);
    clickFile(0);

    click(chooser.ui->cmdOk);
    EXPECT_FALSE(chooser.isLoaded());
    EXPECT_EQ(readFile(fileLocation()), recordOf(path));
    shared.BackgroundPath.clear();
    press(Qt::Key_F2);
    EXPECT_EQ(background(), red);
}

TEST_F(Chooser, SavingWithoutChoosingKeepsAnEarlierBackground)
{
    const auto save = [this] {
        click(chooser.ui->cmdOk);
        return readFile(fileLocation());
    };
    open();
    EXPECT_EQ(save(), recordOf(""));

    writeFile(fileName, recordOf("/earlier.jpg"));
    open();
    click(chooser.ui->Option2);
    EXPECT_EQ(save(), recordOf("/earlier.jpg"));

    open();
    click(chooser.ui->cmdNormal);
    EXPECT_EQ(save(), recordOf(""));
}

TEST_F(Chooser, AFailedSaveIsReportedAndClosesItAllTheSame)
{
    writeFile("config", "a file where the folder should be");
    open();
    click(chooser.ui->cmdOk);
    EXPECT_EQ(messages, QStringList{"El fondo no se guardó, para ver la causa vealo en Ayuda."});
    EXPECT_FALSE(chooser.isLoaded());
}

TEST_F(Chooser, OnlyTheNormalStyleMayBeTransparent)
{
    shared.TransparentLetters = false;
    open();
    EXPECT_FALSE(chooser.ui->cmdTrans.isTicked() || shared.TransparentLetters);

    click(chooser.ui->Option2);
    EXPECT_EQ(chooser.ui->lblSample[5].backColor(), red);
    EXPECT_FALSE(chooser.ui->cmdTrans.isEnabled());
    click(chooser.ui->Option1);
    EXPECT_TRUE(shared.TransparentLetters);

    click(chooser.ui->Option3);
    click(chooser.ui->cmdOk);
    shared.TransparentLetters = true;
    open();
    EXPECT_TRUE(chooser.ui->Option3.isSelected());
    EXPECT_FALSE(shared.TransparentLetters);
}

TEST_F(Chooser, ItBringsBackABoardThatWasClosedMeanwhile)
{
    open();
    choose(*board.ui, "Reelegir jugadores");
    click(chooser.ui->cmdNormal);
    ASSERT_TRUE(board.isLoaded());
    EXPECT_FALSE(board.ui->frame().isVisible());
    click(chooser.ui->cmdOk);
    EXPECT_TRUE(board.ui->frame().isVisible());
}

} // namespace
} // namespace tarnuk
