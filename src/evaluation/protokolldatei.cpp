// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/protokolldatei.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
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

// The byte of the code page for the character, or none.
std::optional<char> byteFuer(char16_t zeichen)
{
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<char>(zeichen);
    for (std::size_t i = 0; i < kBereich80.size(); ++i)
        if (kBereich80[i] == zeichen)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

const QString kGibtEsSchon = QStringLiteral("Die Datei gibt es schon.");

// Renames `von` to `nach` where nothing of that name is: EEXIST otherwise.
// A file system that cannot rename so (an old network share) is asked
// first whether the name is free.
int umbenennenOhneErsetzen(const char* von, const char* nach)
{
    if (::renameat2(AT_FDCWD, von, AT_FDCWD, nach, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    struct stat da {};
    if (::lstat(nach, &da) == 0)
        return EEXIST;
    return ::rename(von, nach) == 0 ? 0 : errno;
}

// Whether a byte from 0x80 to 0x9F is among the bytes: eight at a time, a
// byte b is one of them exactly when b & 0xE0 is 0x80.
bool imBereich80(QByteArrayView bytes)
{
    constexpr quint64 kEins = 0x0101010101010101ULL;
    constexpr quint64 kHoch = 0x8080808080808080ULL;
    constexpr quint64 kMaske = 0xE0E0E0E0E0E0E0E0ULL;
    const char* p = bytes.data();
    qsizetype rest = bytes.size();
    for (; rest >= 8; p += 8, rest -= 8) {
        quint64 wort;
        std::memcpy(&wort, p, sizeof wort);
        // A byte of (wort & mask) ^ 0x80 is zero exactly for those bytes.
        const quint64 x = (wort & kMaske) ^ kHoch;
        if ((x - kEins) & ~x & kHoch)
            return true;
    }
    for (; rest > 0; ++p, --rest)
        if ((static_cast<unsigned char>(*p) & 0xE0) == 0x80)
            return true;
    return false;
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
            bytes.append(byteFuer(zeichen.unicode()).value_or('?'));
        }
    }
    return bytes;
}

bool passtInWindows1252(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar zeichen) { return byteFuer(zeichen.unicode()).has_value(); });
}

QByteArray protokollbytes(const QString& text)
{
    if (passtInWindows1252(text))
        return alsWindows1252(text);
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString speicherfehlerGrund(Speicherschritt schritt, int fehlernummer)
{
    switch (fehlernummer) {
    case EACCES:
        return QStringLiteral("Es fehlt die Berechtigung, in diesem Ordner zu schreiben.");
    case EPERM:
        // Renaming over a file is refused in a shared folder when the file
        // belongs to someone else.
        return schritt == Speicherschritt::Ablegen
                   ? QStringLiteral("Die vorhandene Datei darf nicht ersetzt werden.")
                   : QStringLiteral("Es fehlt die Berechtigung, in diesem Ordner zu schreiben.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    case EDQUOT:
        return QStringLiteral("Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht.");
    case EFBIG:
        return QStringLiteral("Die Datei wird zu groß für diesen Datenträger.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang.");
    case ENOENT:
        return QStringLiteral("Den Ordner gibt es nicht.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfads ist kein Ordner.");
    case EISDIR:
        return QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner.");
    case EEXIST:
        return kGibtEsSchon;
    case EINVAL:
    case EILSEQ:
        return QStringLiteral("Der Name enthält Zeichen, die auf diesem Datenträger nicht erlaubt sind.");
    case EIO:
        return QStringLiteral("Beim Zugriff auf den Datenträger ist ein Fehler aufgetreten.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade benutzt.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case ELOOP:
        return QStringLiteral("Der Pfad enthält zu viele Verknüpfungen.");
    default:
        break;
    }
    QString text;
    switch (schritt) {
    case Speicherschritt::Anlegen:
        text = QStringLiteral("Die Datei konnte nicht angelegt werden.");
        break;
    case Speicherschritt::Schreiben:
        text = QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden.");
        break;
    case Speicherschritt::Ablegen:
        text = QStringLiteral("Die Datei konnte nicht unter ihrem Namen abgelegt werden.");
        break;
    }
    return text + QStringLiteral(" (%1)").arg(qt_error_string(fehlernummer));
}

QString protokolltext(const QByteArray& bytes)
{
    static const QByteArray kBom("\xEF\xBB\xBF");
    const bool bom = bytes.startsWith(kBom);
    const QByteArrayView ohneBom = bom ? QByteArrayView(bytes).sliced(kBom.size()) : QByteArrayView(bytes);
    if (bom ? gueltigesUtf8(ohneBom) : (!nurAscii(bytes) && gueltigesUtf8(bytes)))
        return QString::fromUtf8(ohneBom);
    // Windows-1252 is Latin-1 but for 0x80 to 0x9F, which a protocol rarely
    // holds: the fast Latin-1 conversion, then those characters put right.
    QString text = QString::fromLatin1(bytes);
    if (!imBereich80(bytes))
        return text;
    char16_t* zeichen = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        if (zeichen[i] >= 0x80 && zeichen[i] < 0xA0)
            zeichen[i] = kBereich80[zeichen[i] - 0x80];
    return text;
}

QString protokollSpeichern(const QString& pfad, const QString& text)
{
    return dateiSpeichern(pfad, protokollbytes(text + QStringLiteral("\r\n")));
}

namespace {

// Where a file of that name is to go, or why it cannot: the bytes of the
// name the new file takes (a link followed to its file when it is to be
// replaced) and the permissions it gets.
struct Ablage {
    QByteArray name;
    mode_t rechte = 0;
    QString grund; // not empty: it cannot go there
};

Ablage ablageFinden(const QString& pfad, Vorhandenes vorhandenes)
{
    const QFileInfo ziel(pfad);
    if (vorhandenes == Vorhandenes::Behalten && (ziel.exists() || ziel.isSymLink()))
        return {{}, 0, ziel.isDir() ? speicherfehlerGrund(Speicherschritt::Ablegen, EISDIR) : kGibtEsSchon};
    if (ziel.isDir())
        return {{}, 0, QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner.")};
    // A device, pipe or socket would be replaced by a plain file.
    if (ziel.exists() && !ziel.isFile())
        return {{}, 0, QStringLiteral("Unter diesem Namen gibt es bereits etwas, das keine gewöhnliche Datei ist.")};

    // A link is followed: the file it points to is replaced, the link stays.
    QFileInfo endgueltig(ziel.absoluteFilePath());
    for (int tiefe = 0; tiefe < 40 && endgueltig.isSymLink(); ++tiefe)
        endgueltig.setFile(endgueltig.symLinkTarget());
    Ablage ablage{QFile::encodeName(endgueltig.absoluteFilePath()), 0, {}};

    // The permissions of the file it replaces, or those of any new file.
    struct stat vorhanden {};
    if (::stat(ablage.name.constData(), &vorhanden) == 0) {
        if (::euidaccess(ablage.name.constData(), W_OK) != 0)
            ablage.grund = errno == EROFS ? speicherfehlerGrund(Speicherschritt::Anlegen, EROFS)
                                          : QStringLiteral("Die vorhandene Datei ist schreibgeschützt.");
        ablage.rechte = vorhanden.st_mode & 07777;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        ablage.rechte = 0666 & ~maske;
    }
    return ablage;
}

// Writes every byte of `inhalt` to the open file `datei` and forces it onto
// the disk: 0, or the system's error number.
int ganzSchreiben(int datei, const QByteArray& inhalt)
{
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(datei, inhalt.constData() + geschrieben,
                                  static_cast<std::size_t>(inhalt.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        geschrieben += n;
    }
    // A full disk may show only when the data is forced onto it.
    if (::fsync(datei) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

} // namespace

QString dateiSpeichern(const QString& pfad, const QByteArray& inhalt, Vorhandenes vorhandenes)
{
    const Ablage ablage = ablageFinden(pfad, vorhandenes);
    if (!ablage.grund.isEmpty())
        return ablage.grund;

    // The new file lies beside the target until every byte is on disk; a
    // failure removes it and leaves an existing file as it was. Each step
    // reports the system's own error number, so the reason is the true one.
    QByteArray zwischen = ablage.name + QByteArrayLiteral(".XXXXXX");
    const int datei = ::mkostemp(zwischen.data(), O_CLOEXEC);
    if (datei < 0)
        return speicherfehlerGrund(Speicherschritt::Anlegen, errno);
    const auto abbrechen = [&zwischen](Speicherschritt schritt, int fehlernummer) {
        ::unlink(zwischen.constData());
        return speicherfehlerGrund(schritt, fehlernummer);
    };
    ::fchmod(datei, ablage.rechte);
    if (const int fehler = ganzSchreiben(datei, inhalt)) {
        ::close(datei);
        return abbrechen(Speicherschritt::Schreiben, fehler);
    }
    // A network folder may report a full disk only when the file is closed.
    if (::close(datei) != 0 && errno != EINTR)
        return abbrechen(Speicherschritt::Schreiben, errno);
    const int abgelegt = vorhandenes == Vorhandenes::Behalten
                             ? umbenennenOhneErsetzen(zwischen.constData(), ablage.name.constData())
                             : (::rename(zwischen.constData(), ablage.name.constData()) == 0 ? 0 : errno);
    if (abgelegt != 0)
        return abbrechen(Speicherschritt::Ablegen, abgelegt);
    return {};
}

} // namespace rk
