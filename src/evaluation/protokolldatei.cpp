#include "evaluation/protokolldatei.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>

#include <unistd.h>

namespace rk {

namespace {

// The code points of the bytes 0x80 to 0x9F. The five bytes the code page
// leaves unassigned stand for the control character of the same number.
constexpr std::array<char16_t, 32> kBereich80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char byteFuer(char16_t zeichen)
{
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<char>(zeichen);
    for (std::size_t i = 0; i < kBereich80.size(); ++i)
        if (kBereich80[i] == zeichen)
            return static_cast<char>(0x80 + i);
    return '?';
}

// The reason in German, with the system's own words behind it.
QString grund(QFileDevice::FileError fehler, const QString& systemtext)
{
    QString text;
    switch (fehler) {
    case QFileDevice::OpenError:
        text = QStringLiteral("Die Datei konnte nicht angelegt werden.");
        break;
    case QFileDevice::ResourceError:
        text = QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
        break;
    case QFileDevice::PermissionsError:
        text = QStringLiteral("Es fehlt die Berechtigung, hier zu schreiben.");
        break;
    case QFileDevice::RenameError:
        text = QStringLiteral("Die Datei konnte nicht unter ihrem Namen abgelegt werden.");
        break;
    default:
        text = QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden.");
        break;
    }
    if (!systemtext.isEmpty())
        text += QStringLiteral(" (%1)").arg(systemtext);
    return text;
}

QString grund(const QSaveFile& datei, QFileDevice::FileError sonst)
{
    if (datei.error() == QFileDevice::NoError)
        return grund(sonst, QString());
    return grund(datei.error(), datei.errorString());
}

bool nurAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char b) { return (b & 0x80) == 0; });
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool gueltigesUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* ende = p + bytes.size();
    while (p < ende) {
        const unsigned char b = *p++;
        if (b < 0x80)
            continue;
        int folge = 0;
        char32_t wert = 0;
        char32_t kleinster = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            folge = 1;
            wert = b & 0x1F;
            kleinster = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            folge = 2;
            wert = b & 0x0F;
            kleinster = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3;
            wert = b & 0x07;
            kleinster = 0x10000;
        } else {
            return false;
        }
        if (ende - p < folge)
            return false;
        for (int i = 0; i < folge; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            wert = (wert << 6) | (p[i] & 0x3F);
        }
        p += folge;
        if (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
            return false;
    }
    return true;
}

} // namespace

QByteArray alsWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar zeichen = text.at(i);
        if (zeichen.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes.append('?');
            ++i;
        } else if (zeichen.isSurrogate()) {
            bytes.append('?');
        } else {
            bytes.append(byteFuer(zeichen.unicode()));
        }
    }
    return bytes;
}

QString protokolltext(const QByteArray& bytes)
{
    static const QByteArray kBom("\xEF\xBB\xBF");
    const bool bom = bytes.startsWith(kBom);
    const QByteArrayView ohneBom = bom ? QByteArrayView(bytes).sliced(kBom.size()) : QByteArrayView(bytes);
    if (bom ? gueltigesUtf8(ohneBom) : (!nurAscii(bytes) && gueltigesUtf8(bytes)))
        return QString::fromUtf8(ohneBom);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        *ziel++ = QChar(byte >= 0x80 && byte < 0xA0 ? kBereich80[byte - 0x80] : char16_t(byte));
    }
    return text;
}

QString protokollSpeichern(const QString& pfad, const QString& text)
{
    return dateiSpeichern(pfad, alsWindows1252(text + QStringLiteral("\r\n")));
}

QString dateiSpeichern(const QString& pfad, const QByteArray& inhalt)
{
    const QFileInfo ziel(pfad);
    if (ziel.isDir())
        return QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner.");
    // A device, pipe or socket would be replaced by a plain file.
    if (ziel.exists() && !ziel.isFile())
        return QStringLiteral("Unter diesem Namen gibt es bereits etwas, das keine gewöhnliche Datei ist.");
    if (ziel.exists() && !ziel.isWritable())
        return QStringLiteral("Die vorhandene Datei ist schreibgeschützt.");

    QSaveFile datei(pfad);
    // Unbuffered: every write reaches the file at once, so an error shows at
    // the write and not only when the file is closed.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return grund(datei, QFileDevice::OpenError);
    qint64 geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const qint64 n = datei.write(inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
        if (n <= 0) // the new file is discarded, an old one stays as it was
            return grund(datei, QFileDevice::WriteError);
        geschrieben += n;
    }
    // A full disk may show only when the data is forced onto it.
    if (::fsync(datei.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        const int fehler = errno;
        return grund(fehler == ENOSPC ? QFileDevice::ResourceError : QFileDevice::WriteError, qt_error_string(fehler));
    }
    if (!datei.commit())
        return grund(datei, QFileDevice::RenameError);
    return {};
}

} // namespace rk
