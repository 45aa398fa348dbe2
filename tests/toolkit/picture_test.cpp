/*
 * Checks which paths `PictureLoader` accepts, when it reuses a picture it has loaded, and how it
 * applies a photograph's orientation. The tests write real files and load them by path; a refusal
 * shows as an empty result.
 */
#include "tests/support/user.h"

#include <QtEndian>

#include <sys/stat.h>

namespace toolkit {
namespace {

struct Pictures : testing::Test, User {
    PictureLoader loader;
};

TEST_F(Pictures, AnUnchangedPictureIsKeptAndAChangedOrRemovedOneIsNoticed)
{
    const QString path = writePicture("a.jpg", white);
    const Picture first = loader.load(path).value();
    // Copies of an image share a cache key while a fresh decoding gets a new one, so equal keys
    // prove that the file was not decoded again.
    EXPECT_EQ(loader.load(path).value().cacheKey(), first.cacheKey());

    writePicture("a.jpg", black, {8, 8});
    EXPECT_EQ(loader.load(path).value().pixelColor(0, 0), black);

    QFile::remove(path);
    EXPECT_FALSE(loader.load(path));
}

TEST_F(Pictures, APhotographIsTurnedUpright)
{
    const QString path = folder.filePath("sideways.jpg");
    QImage photo(40, 20, QImage::Format_RGB32);
    photo.fill(white);
    ASSERT_TRUE(photo.save(path));
    // An Exif block with the one tag "orientation: turn a quarter clockwise".
    const QByteArray exif = QByteArray::fromHex("ffe10022457869660000 4d4d002a00000008 0001 011200030000000100060000"
                                                "00000000");
    // A JPEG starts with a two-byte marker and its segments follow, so the block goes in at offset
    // 2. The quarter turn makes 40 by 20 into 20 by 40.
    writeFile("sideways.jpg", readFile(path).insert(2, exif));

    EXPECT_EQ(loader.load(path).value().size(), QSize(20, 40));
}

TEST_F(Pictures, WhatIsNoPictureIsRefusedWithoutBlocking)
{
    // Opening a pipe for reading normally waits for a writer, and this one has none.
    const QString pipe = folder.filePath("pipe.jpg");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe), 0600), 0);
    QByteArray absurd = readFile(writePicture("small.jpg", white));
    // Offsets 18 and 22 hold the size in a BMP header. The small file now claims 256 million
    // pixels, about 1 GB at four bytes each.
    qToLittleEndian<qint32>(16000, absurd.data() + 18); // width
    qToLittleEndian<qint32>(16000, absurd.data() + 22); // height

    // `small.jpg` exists and is a valid picture, so the last path would load if it were cut off at
    // its null character.
    for (const QString& path : {pipe, folder.path(), QString("/dev/zero"), writeFile("absurd.jpg", absurd),
                                writeFile("text.jpg", "hola"), folder.filePath("small.jpg") + QChar(0)})
        EXPECT_FALSE(loader.load(path)) << path.toStdString();
}

} // namespace
} // namespace toolkit
