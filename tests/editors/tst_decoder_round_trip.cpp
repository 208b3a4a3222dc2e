// The round-trip property over generated images: decode, encode, decode
// gives the same model and tree, and encoding twice gives identical images.

#include "editors/fuzz/image_samples.h"

#include <QtTest>

// Every test passes an image to ImageSamples::roundTripMismatch and passes only when it returns an
// empty QString. The images are the factory default, a fully filled configuration, seeded
// plausible images and raw byte patterns.
class DecoderRoundTripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void factoryImage() { QCOMPARE(ImageSamples::roundTripMismatch(makeFactoryDefaultImage()), QString()); }

    void fullImage()
    {
        Configuration config;
        NavigationTree tree;
        ImageSamples::fillFullConfiguration(config, tree);
        // The image handed to encodeConfiguration starts as the factory default rather than as a
        // blank ConfigurationImage.
        ConfigurationImage image = makeFactoryDefaultImage();
        QString error;
        QVERIFY2(encodeConfiguration(config, tree, image, &error), qPrintable(error));
        QCOMPARE(ImageSamples::roundTripMismatch(image), QString());
        // The full configuration itself comes back as it was made (the
        // installer password is only a copy of the image's bytes).
        config.InstallerPassword = image.installerPassword();
        Configuration decoded;
        NavigationTree decodedTree;
        decodeImage(image, decoded, decodedTree);
        // Both sides go through configurationToJson and indented toJson and are split into lines,
        // so a failure names the first differing line instead of one long string.
        const QStringList got = QString::fromUtf8(QJsonDocument(configurationToJson(decoded)).toJson()).split(u'\n');
        const QStringList want = QString::fromUtf8(QJsonDocument(configurationToJson(config)).toJson()).split(u'\n');
        // The sizes are compared first so the loop below never reads past the end of want.
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < got.size(); ++i)
            QCOMPARE(got.at(i), want.at(i));
    }

    void plausibleImages_data()
    {
        QTest::addColumn<quint32>("seed");
        // A fixed seed gives QRandomGenerator the same sequence on every run, so each of the 40
        // rows can be rerun by name.
        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }

    void plausibleImages()
    {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        QCOMPARE(ImageSamples::roundTripMismatch(ImageSamples::randomPlausibleImage(rng)), QString());
    }

    void arbitraryBytes_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("fill");
        // A fill of -1 marks a random row. The three fixed rows give a fill byte, and then the
        // loop never calls rng, so their seed of 0 goes unused.
        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::addRow("random %u", seed) << seed << -1;
        QTest::newRow("all 0x00") << 0u << 0x00;
        QTest::newRow("all 0xFF (erased module)") << 0u << 0xFF;
        QTest::newRow("all 0x55") << 0u << 0x55;
    }

    void arbitraryBytes()
    {
        QFETCH(quint32, seed);
        QFETCH(int, fill);
        QRandomGenerator rng(seed);
        ConfigurationImage image;
        // Every byte from 0 to Size - 1 is written, either with the fill value or with
        // rng.bounded(256), which lies in 0..255.
        for (int i = 0; i < ConfigurationImage::Size; ++i)
            image[i] = quint8(fill >= 0 ? fill : int(rng.bounded(256)));
        QCOMPARE(ImageSamples::roundTripMismatch(image), QString());
    }
};

QTEST_GUILESS_MAIN(DecoderRoundTripTest)
#include "tst_decoder_round_trip.moc"
