// SPDX-License-Identifier: MIT
// Every picture render_pictures writes, plain, with placed jumpers and with the edit
// fields, against a digest of its pixels recorded when the pictures were last looked at
// and accepted. A change of any pixel of the artwork, the primitives or the canvas fails
// here, so that it is made on purpose: look at the new pictures (render_pictures OUTDIR
// [--placed] [--fields]), and when they are right, copy the digests the failure prints
// into the table.
//
// The labels are drawn with the system's sans-serif font (DejaVu Sans here); another font
// or font renderer changes the text pixels and so the digests of every circuit picture.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace {

// The first 16 hex digits of the SHA-256 of the picture's pixels, row by row as 0xFFRRGGBB
// words in memory order.
std::string pixel_digest(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto row_bytes = static_cast<qsizetype>(rgb.width()) * 4;
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), row_bytes));
    return hash.result().toHex().left(16).toStdString();
}

// Runs render_pictures into a fresh folder with the given options; file name -> digest.
std::map<std::string, std::string> render(const QStringList& options) {
    std::map<std::string, std::string> digests;
    QTemporaryDir out;
    EXPECT_TRUE(out.isValid());
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral(RENDER_PICTURES_PATH), QStringList{out.path()} + options);
    EXPECT_TRUE(tool.waitForFinished(120000)) << "render_pictures did not finish";
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0);
    const QDir dir(out.path());
    for (const QString& name : dir.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const QImage picture(dir.filePath(name));
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        digests[name.toStdString()] = pixel_digest(picture);
    }
    return digests;
}

struct PictureSet {
    const char* name;
    QStringList options;
    std::map<std::string, std::string> digests;
};

TEST(PictureDigests, EveryPictureKeepsItsPixels) {
    const std::map<std::string, std::string> splash = {
        {"splash_tessaril.png", "672de8da4cdc9077"},
        {"splash_morvelin.png", "4b43e54491a0803f"},
    };
    const PictureSet sets[] = {
        {"plain",
         {},
         {
             {"encoder_1.png", "5272d963ae9c1311"},
             {"encoder_2.png", "809735478a814e22"},
             {"encoder_3.png", "23a7e302725e8640"},
             {"encoder_4.png", "45352f56da2eb0a6"},
             {"encoder_5.png", "56815f504b2e9942"},
             {"encoder_6.png", "6005917129363e74"},
             {"decoder_1.png", "795b4cf77c78cbae"},
             {"decoder_2.png", "8891bc425acb5f18"},
         }},
        {"placed",
         {QStringLiteral("--placed")},
         {
             {"encoder_1.png", "cff33f4661b7fb45"},
             {"encoder_2.png", "e92fedf04cac6f45"},
             {"encoder_3.png", "c5d7a17506320f89"},
             {"encoder_4.png", "78f906163521c05d"},
             {"encoder_5.png", "b1bc439d51b5fb56"},
             {"encoder_6.png", "4024eb1d06469325"},
             {"decoder_1.png", "2a09c91a1dee752e"},
             {"decoder_2.png", "5ec358179d357e7b"},
         }},
        {"fields",
         {QStringLiteral("--fields")},
         {
             {"encoder_1.png", "79d746dc5a43ba6e"},
             {"encoder_2.png", "2c5970862124751b"},
             {"encoder_3.png", "491720088636473f"},
             {"encoder_4.png", "3ca64d4e83b3e8c1"},
             {"encoder_5.png", "69f6e9756ed5b0af"},
             {"encoder_6.png", "11e0768943aa546d"},
             {"decoder_1.png", "660fbfb9e119c9e2"},
             {"decoder_2.png", "cdc6ae189d663e91"},
         }},
    };
    for (const PictureSet& set : sets) {
        SCOPED_TRACE(set.name);
        std::map<std::string, std::string> expected = set.digests;
        expected.insert(splash.begin(), splash.end());
        std::map<std::string, std::string> written = render(set.options);
        for (const auto& [name, digest] : expected)
            EXPECT_EQ(written[name], digest) << name;
        EXPECT_EQ(written.size(), expected.size()) << "render_pictures writes other pictures";
    }
}

}  // namespace
