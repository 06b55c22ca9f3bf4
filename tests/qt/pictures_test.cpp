// The embedded pictures and icons, and the JPEG decoder that shows the pictures.
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QList>
#include <QSize>
#include <QtEndian>
#include <QTest>

#include "qt/jpeg_image.h"

using machcalc::decode_jpeg;
using machcalc::load_picture;

namespace {

// Returns an empty array when the file cannot be opened, which the callers' size and comparison
// checks then reject.
QByteArray resource_bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Quality 95 keeps decoded colours within the tolerance that near allows.
QByteArray encode_with_qt(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// Compares red, green and blue within 24 each and ignores alpha: for an expected red of 230,
// anything from 206 to 254 passes.
bool near(QRgb actual, QRgb expected) {
    const int tolerance = 24;
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance &&
           qAbs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           qAbs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// The colour depth each directory entry of an ICO file announces.
QList<int> ico_bit_counts(const QByteArray& ico) {
    QList<int> bits;
    // The ICO header is 6 bytes, with the image count at offset 4.
    if (ico.size() < 6) return bits;
    const auto* data = reinterpret_cast<const uchar*>(ico.constData());
    const int count = qFromLittleEndian<quint16>(data + 4);
    // Each directory entry takes 16 bytes after the header. The loop stops at the announced count
    // or before an entry would run past the data; six entries need 6 + 96 = 102 bytes.
    for (int k = 0; k < count && 6 + 16 * (k + 1) <= ico.size(); ++k)
        bits.append(qFromLittleEndian<quint16>(data + 6 + 16 * k + 6));
    return bits;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void embeddedPicture_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("hasGreen");
        QTest::newRow("triangle") << QStringLiteral(":/assets/triangle.jpg") << QSize(909, 350) << true;
        QTest::newRow("2R slot") << QStringLiteral(":/assets/arc2r.jpg") << QSize(647, 199) << false;
        QTest::newRow("4R rectangle") << QStringLiteral(":/assets/arc4r.jpg") << QSize(937, 294) << true;
    }

    // White and green drawing on black.
    void embeddedPicture() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, hasGreen);
        const QImage picture = load_picture(path);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), size);

        qint64 black = 0, white = 0, green = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                // The three ranges do not overlap, and a pixel may fall in none of them, such as
                // the mixed colours JPEG leaves at edges.
                if (qRed(c) < 48 && qGreen(c) < 48 && qBlue(c) < 48) ++black;
                if (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200) ++white;
                if (qGreen(c) > 180 && qRed(c) < 100 && qBlue(c) < 100) ++green;
            }
        }
        const qint64 all = qint64(size.width()) * size.height();
        // For the triangle, 909 × 350 = 318150 pixels, which needs more than 254520 black pixels
        // and more than 1590 white ones.
        QVERIFY2(black > all * 8 / 10, qPrintable(QStringLiteral("%1 of %2 black").arg(black).arg(all)));
        QVERIFY2(white > all / 200, qPrintable(QStringLiteral("%1 of %2 white").arg(white).arg(all)));
        // Green must be present exactly when the row says so, and absent otherwise.
        QCOMPARE(green > 0, hasGreen);
    }

    void decodesColoursInPlace_data() {
        QTest::addColumn<QImage>("source");
        QImage colour(64, 48, QImage::Format_RGB32);
        colour.fill(Qt::black);
        const QList<QRgb> quarters{qRgb(230, 20, 20), qRgb(20, 200, 40), qRgb(30, 40, 220), qRgb(250, 250, 250)};
        // Fills four 32 × 24 quarters: q % 2 picks the column and q / 2 the row, so q = 3 (white)
        // fills x 32–63, y 24–47.
        for (int q = 0; q < 4; ++q)
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 32; ++x) colour.setPixel(x + 32 * (q % 2), y + 24 * (q / 2), quarters[q]);
        QTest::newRow("colour") << colour;
        // The grey row checks that a one-channel JPEG is also decoded.
        QTest::newRow("grey") << colour.convertToFormat(QImage::Format_Grayscale8);
    }

    // Channels, rows and columns come out where the encoder put them.
    void decodesColoursInPlace() {
        QFETCH(QImage, source);
        const QByteArray jpeg = encode_with_qt(source);
        QVERIFY(!jpeg.isEmpty());
        const QImage picture = decode_jpeg(jpeg);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), source.size());
        // The decoder returns RGB32 even for grey input.
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        // Each point is a quarter's centre, away from the borders where compression blends
        // neighbouring colours.
        for (const QPoint at : {QPoint(16, 12), QPoint(48, 12), QPoint(16, 36), QPoint(48, 36)}) {
            const QRgb expected = source.pixel(at);
            const QRgb actual = picture.pixel(at);
            QVERIFY2(near(actual, expected),
                     qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                                    .arg(at.x()).arg(at.y())
                                    .arg(actual, 8, 16).arg(expected, 8, 16)));
        }
    }

    void damagedData_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray whole = resource_bytes(QStringLiteral(":/assets/triangle.jpg"));
        // The cuts below, at 600 bytes, at half and at two bytes short, need a file well beyond
        // its headers.
        QVERIFY(whole.size() > 4000);
        QByteArray end_marker_in_scan = whole;
        // Overwrites two bytes mid-file with the JPEG end-of-image marker FF D9.
        end_marker_in_scan.replace(whole.size() / 2, 2, QByteArray("\xff\xd9", 2));

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a JPEG") << QByteArray("GIF89a, or anything else but a JPEG file");
        QTest::newRow("start marker only") << whole.left(2);
        QTest::newRow("headers only") << whole.left(600);
        QTest::newRow("cut in half") << whole.left(whole.size() / 2);
        QTest::newRow("last bytes missing") << whole.left(whole.size() - 2);
        QTest::newRow("end marker inside the scan") << end_marker_in_scan;
    }

    void damagedData() {
        QFETCH(QByteArray, data);
        // Each damaged input must yield a null image, not a partly decoded one.
        QVERIFY(decode_jpeg(data).isNull());
    }

    void missingFile() {
        QVERIFY(load_picture(QStringLiteral(":/assets/no such picture.jpg")).isNull());
    }

    void icon_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<QList<int>>("bits");
        QTest::newRow("program") << QStringLiteral(":/assets/machcalc.ico") << QList<QSize>{{32, 32}}
                                 << QList<int>{4};
        QTest::newRow("diagram") << QStringLiteral(":/assets/diagram.ico")
                                 << QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {16, 16}, {32, 32}, {48, 48}}
                                 << QList<int>{4, 4, 4, 8, 8, 8};
    }

    // Palettised images with a mask: a transparent pixel somewhere, an opaque middle.
    void icon() {
        QFETCH(QString, path);
        QFETCH(QList<QSize>, sizes);
        QFETCH(QList<int>, bits);
        // The depths in the raw directory are checked before Qt reads the images.
        QCOMPARE(ico_bit_counts(resource_bytes(path)), bits);

        QImageReader reader(path);
        QCOMPARE(reader.imageCount(), sizes.size());
        for (qsizetype k = 0; k < sizes.size(); ++k) {
            // Moves to the next image for every image after the first.
            if (k > 0) QVERIFY(reader.jumpToNextImage());
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.size(), sizes[k]);
            // The middle pixel must be fully opaque.
            QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
            bool transparent = false;
            // Both loops end as soon as a fully transparent pixel is found.
            for (int y = 0; y < image.height() && !transparent; ++y)
                for (int x = 0; x < image.width() && !transparent; ++x)
                    transparent = qAlpha(image.pixel(x, y)) == 0;
            QVERIFY(transparent);
        }
    }
};

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
