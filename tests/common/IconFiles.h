#pragma once

// Picture files made in a test: an .ico of several sizes, whose header may claim other sizes than
// the pictures it holds.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QtEndian>

namespace mvtest {

// An .ico file holding `pictures` as PNG files, in that order; its directory claims the sizes
// `claimed` (the pictures' own where none is given), as a file's header may lie.
inline QByteArray icoFile(const QList<QImage> &pictures, const QList<QSize> &claimed = {})
{
    QByteArray header;
    QByteArray body;
    const auto add16 = [&header](int value) {
        char bytes[2];
        qToLittleEndian<quint16>(quint16(value), bytes);
        header.append(bytes, 2);
    };
    const auto add32 = [&header](qsizetype value) {
        char bytes[4];
        qToLittleEndian<quint32>(quint32(value), bytes);
        header.append(bytes, 4);
    };
    add16(0);
    add16(1);
    add16(int(pictures.size()));
    for (int i = 0; i < pictures.size(); ++i) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pictures.at(i).save(&buffer, "PNG");
        const QSize size = i < claimed.size() ? claimed.at(i) : pictures.at(i).size();
        header.append(char(size.width() & 0xff));
        header.append(char(size.height() & 0xff));
        header.append(2, '\0');
        add16(1);
        add16(32);
        add32(png.size());
        add32(6 + 16 * pictures.size() + body.size());
        body += png;
    }
    return header + body;
}

inline QImage filledSquare(int side, const QColor &colour,
                           QImage::Format format = QImage::Format_ARGB32)
{
    QImage picture(side, side, format);
    picture.fill(colour);
    return picture;
}

// The colour of the picture of `side` pixels in sizesIcoFile.
inline QColor colourOfSide(int side)
{
    return QColor::fromHsv(side, 255, 255);
}

// An .ico file of a filled square of each of `sides`, each in its own colour (colourOfSide):
// which of them shows tells which size was taken.
inline QByteArray sizesIcoFile(const QList<int> &sides)
{
    QList<QImage> pictures;
    for (const int side : sides)
        pictures << filledSquare(side, colourOfSide(side));
    return icoFile(pictures);
}

} // namespace mvtest
