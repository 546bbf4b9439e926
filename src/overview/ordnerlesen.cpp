// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/ordnerlesen.h"

#include "evaluation/protokolldatei.h"
#include "evaluation/protokollformat.h"
#include "evaluation/uebungsauftrag.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rk::uebersicht {

namespace {

// Progress is reported every this many files, not per file.
constexpr int kMeldeschritt = 64;

QString systemgrund(int fehler)
{
    switch (fehler) {
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Berechtigung");
    case ENOENT:
        return QStringLiteral("nicht vorhanden");
    case ENOTDIR:
        return QStringLiteral("kein Ordner");
    case EIO:
        return QStringLiteral("Lesefehler des Datenträgers");
    case ELOOP:
        return QStringLiteral("Verknüpfungen im Kreis");
    case ENAMETOOLONG:
        return QStringLiteral("Name zu lang");
    default:
        return QStringLiteral("Systemfehler %1 (%2)").arg(fehler).arg(qt_error_string(fehler));
    }
}

QString nichtLesbar(int fehler)
{
    return QStringLiteral("nicht lesbar: ") + systemgrund(fehler);
}

// Closes a file descriptor or directory when it goes out of scope.
struct Deskriptor {
    int fd = -1;
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

struct Verzeichnis {
    DIR* dir = nullptr;
    ~Verzeichnis()
    {
        if (dir)
            ::closedir(dir);
    }
};

// The order in which the files of a folder are read: the files themselves
// before the links, so that a file reached by several names counts under its
// own; then those in fewer subfolders, so that of a protocol and its copy in
// a subfolder ("Sicherung") the protocol counts; then by name, as found.
void leseordnung(QList<Fundstelle>& dateien)
{
    QList<std::pair<qsizetype, int>> rang; // links last, then the depth; the place as found
    rang.reserve(dateien.size());
    for (int i = 0; i < dateien.size(); ++i)
        rang.append({(dateien.at(i).verweis ? 1 << 20 : 0) + dateien.at(i).pfad.count('/'), i});
    std::sort(rang.begin(), rang.end());
    QList<Fundstelle> geordnet;
    geordnet.reserve(dateien.size());
    for (const auto& [stufe, i] : std::as_const(rang))
        geordnet.append(std::move(dateien[i]));
    dateien = std::move(geordnet);
}

// A quick hash of a file's bytes, eight at a time; files of equal hashes are
// compared byte for byte.
quint64 inhaltshash(QByteArrayView bytes)
{
    quint64 h = 0x9E3779B97F4A7C15ULL ^ quint64(bytes.size());
    qsizetype i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 wort;
        std::memcpy(&wort, bytes.data() + i, sizeof wort);
        h = (h ^ wort) * 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    }
    quint64 rest = 0;
    std::memcpy(&rest, bytes.data() + i, static_cast<size_t>(bytes.size() - i));
    h = (h ^ rest) * 0x94D049BB133111EBULL;
    return h ^ (h >> 29);
}

} // namespace

QString ordnerPruefen(const QString& ordner)
{
    Verzeichnis v{::opendir(QFile::encodeName(ordner).constData())};
    if (!v.dir)
        return systemgrund(errno);
    return {};
}

Dateiliste dateienSuchen(const QString& ordner, const std::atomic<bool>* abbrechen)
{
    Dateiliste liste;
    const QByteArray wurzel = QFile::encodeName(ordner);
    QByteArrayList offen{QByteArray()};
    while (!offen.isEmpty()) {
        if (abbrechen && abbrechen->load())
            break;
        const QByteArray relativ = offen.takeLast();
        Verzeichnis v{::opendir(relativ.isEmpty() ? wurzel.constData() : (wurzel + '/' + relativ).constData())};
        if (!v.dir) {
            liste.uebersprungen.append(
                {QFile::decodeName(relativ) + QLatin1Char('/'), QStringLiteral("Ordner ") + nichtLesbar(errno)});
            continue;
        }
        const int dirFd = ::dirfd(v.dir);
        while (const dirent* eintrag = ::readdir(v.dir)) {
            const char* name = eintrag->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                continue;
            unsigned char art = eintrag->d_type;
            struct stat info {};
            if (art == DT_UNKNOWN) {
                if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                art = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : S_ISLNK(info.st_mode) ? DT_LNK : DT_UNKNOWN;
            }
            // A link to a file is that file; a link to a folder is not followed.
            const bool verweis = art == DT_LNK;
            if (verweis)
                art = ::fstatat(dirFd, name, &info, 0) == 0 && S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
            const QByteArray kind = relativ.isEmpty() ? QByteArray(name) : relativ + '/' + name;
            if (art == DT_DIR)
                offen.append(kind);
            else if (art == DT_REG)
                liste.dateien.append({kind, QFile::decodeName(kind), verweis});
        }
    }
    std::sort(liste.dateien.begin(), liste.dateien.end(),
              [](const Fundstelle& a, const Fundstelle& b) { return a.pfad < b.pfad; });
    return liste;
}

Dateiinhalt dateiLesen(const QString& ordner, const QByteArray& pfad)
{
    return dateiLesen(QFile::encodeName(ordner) + '/' + pfad);
}

Dateiinhalt dateiLesen(const QByteArray& pfad)
{
    // Non-blocking: a file swapped for a pipe meanwhile must not hang the run.
    Deskriptor d{::open(pfad.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (d.fd < 0)
        return {{}, nichtLesbar(errno)};
    struct stat info {};
    if (::fstat(d.fd, &info) != 0)
        return {{}, nichtLesbar(errno)};
    if (!S_ISREG(info.st_mode))
        return {{}, QStringLiteral("keine gewöhnliche Datei")};
    const quint64 geraet = info.st_dev;
    const quint64 inode = info.st_ino;
    const qint64 geaendert = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    if (info.st_size > kGroessteDatei)
        return {{}, QStringLiteral("größer als 1 MB")};
    QByteArray bytes;
    // One byte more than allowed shows a file that grew meanwhile.
    bytes.resize(static_cast<qsizetype>(std::max<qint64>(info.st_size, 0)) + 1);
    qsizetype gelesen = 0;
    while (gelesen < bytes.size()) {
        const ssize_t n = ::read(d.fd, bytes.data() + gelesen, static_cast<size_t>(bytes.size() - gelesen));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return {{}, nichtLesbar(errno)};
        }
        if (n == 0)
            break;
        gelesen += n;
        if (gelesen == bytes.size() && gelesen <= kGroessteDatei)
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, kGroessteDatei + 1));
    }
    if (gelesen > kGroessteDatei)
        return {{}, QStringLiteral("größer als 1 MB")};
    bytes.truncate(gelesen);
    return {bytes, {}, geraet, inode, geaendert};
}

Einlesergebnis ordnerEinlesen(const QString& ordner, Fortschritt* fortschritt)
{
    Einlesergebnis ergebnis;
    ergebnis.ordnerFehler = ordnerPruefen(ordner);
    if (!ergebnis.ordnerFehler.isEmpty())
        return ergebnis;
    const std::atomic<bool>* abbrechen = fortschritt ? &fortschritt->abbrechen : nullptr;
    auto abgebrochen = [abbrechen] { return abbrechen && abbrechen->load(); };

    Dateiliste liste = dateienSuchen(ordner, abbrechen);
    leseordnung(liste.dateien);
    const int gefunden = static_cast<int>(liste.dateien.size());
    Sammler sammler;
    for (const Uebersprungen& u : liste.uebersprungen)
        sammler.uebersprungen(u.datei, u.grund);
    QHash<std::pair<quint64, quint64>, QString> schonGelesen; // device and inode: the name read
    // The protocols read, by the hash of their bytes: a file of the same
    // bytes is a copy and counts once.
    QHash<quint64, const Fundstelle*> protokollInhalte;
    protokollInhalte.reserve(gefunden);
    const QByteArray basis = QFile::encodeName(ordner) + '/';
    for (int i = 0; i < gefunden && !abgebrochen(); ++i) {
        if (fortschritt && fortschritt->melden && i % kMeldeschritt == 0)
            fortschritt->melden(i, gefunden);
        const Fundstelle& datei = liste.dateien.at(i);
        const Dateiinhalt inhalt = dateiLesen(basis + datei.pfad);
        if (!inhalt.grund.isEmpty()) {
            sammler.uebersprungen(datei.name, inhalt.grund);
            continue;
        }
        const std::pair<quint64, quint64> kennung{inhalt.geraet, inhalt.inode};
        if (const auto erster = schonGelesen.constFind(kennung); erster != schonGelesen.cend()) {
            sammler.uebersprungen(datei.name, QStringLiteral("dieselbe Datei wie „%1“").arg(*erster));
            continue;
        }
        schonGelesen.insert(kennung, datei.name);
        const quint64 inhaltskennung = inhaltshash(inhalt.bytes);
        if (const auto gleich = protokollInhalte.constFind(inhaltskennung);
            gleich != protokollInhalte.cend() && dateiLesen(basis + (*gleich)->pfad).bytes == inhalt.bytes) {
            sammler.uebersprungen(datei.name, QStringLiteral("gleicher Inhalt wie „%1“").arg((*gleich)->name));
            continue;
        }
        const protokollformat::Leseergebnis gelesen = protokollformat::lesen(protokolltext(inhalt.bytes));
        if (gelesen.protokoll) {
            sammler.protokoll(datei.name, datei.pfad, inhalt.geaendert, *gelesen.protokoll);
            protokollInhalte.insert(inhaltskennung, &datei);
        } else if (uebungsauftrag::istAuftrag(inhalt.bytes)) {
            // The teacher's assignments beside the protocols: no practice.
            sammler.auftrag();
        } else {
            sammler.uebersprungen(datei.name, gelesen.grund);
        }
    }
    ergebnis.abgebrochen = abgebrochen();
    if (fortschritt && fortschritt->melden && !ergebnis.abgebrochen)
        fortschritt->melden(gefunden, gefunden);
    ergebnis.uebersicht = std::move(sammler).ergebnis();
    return ergebnis;
}

} // namespace rk::uebersicht
