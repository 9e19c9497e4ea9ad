/*
 * Builds the whole document in memory: a header, then the stream, directory, FAT and DIFAT sectors
 * in that order. The sector counts are settled first, because each start position written into the
 * header and the tables follows from them. Sectors are numbered from the one after the header, so
 * sector 0 lies at byte 512, and the output must be appended in the numbered order.
 */
#include "export/CompoundFile.h"

#include <QtEndian>
#include <algorithm>
#include <iterator>
#include <vector>

namespace compound_file {

namespace {
constexpr int sectorSize = 512;
constexpr int idsPerSector = sectorSize / 4;
constexpr int headerDifatEntries = 109;
constexpr int miniStreamCutoff = 4096;
constexpr quint32 freeSector = 0xFFFFFFFF;
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 fatSector = 0xFFFFFFFD;
constexpr quint32 difatSector = 0xFFFFFFFC;
constexpr quint32 noStream = 0xFFFFFFFF;

void put16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

int sectorsFor(qsizetype bytes) { return static_cast<int>((bytes + sectorSize - 1) / sectorSize); }

// One 128-byte entry without siblings. The child is an index into the directory, not a sector
// number.
QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    // The name field holds 32 UTF-16 units, the last a terminator. The length stored at 64 is in
    // bytes and counts it: "Workbook" gives (8 + 1) * 2 = 18.
    const QString n = name.left(31);
    for (int i = 0; i < n.size(); ++i)
        put16(e, i * 2, n.at(i).unicode());
    put16(e, 64, static_cast<quint16>((n.size() + 1) * 2));
    e[66] = static_cast<char>(type);
    e[67] = 1; // black node of the red-black tree
    put32(e, 68, noStream);
    put32(e, 72, noStream);
    put32(e, 76, child);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}
} // namespace

QByteArray build(const QString& streamName, QByteArray stream)
{
    // Readers look for a stream below the cut-off in the mini stream, which is not written here,
    // so the stream is lengthened with zeros.
    if (stream.size() < miniStreamCutoff)
        stream.append(QByteArray(miniStreamCutoff - stream.size(), '\0'));
    const int dataSectors = sectorsFor(stream.size());
    const int dirSectors = 1;

    // The FAT must also describe its own sectors and the DIFAT sectors.
    int fatCount = 0, difatCount = 0;
    // Adding FAT sectors can itself call for more, so the counts are repeated until they hold.
    // With 8 data sectors the first pass sees 9 sectors and needs 1 FAT sector; the second sees
    // 10, still needs 1, and stops.
    for (;;) {
        const int total = dataSectors + dirSectors + fatCount + difatCount;
        const int needFat = (total + idsPerSector - 1) / idsPerSector;
        // Rounds up over 127 numbers per DIFAT sector, as the last of its 128 slots links to the
        // next one. 110 FAT sectors give (1 + 126) / 127 = 1, and 237 give 2.
        const int needDifat =
            needFat > headerDifatEntries ? (needFat - headerDifatEntries + idsPerSector - 2) / (idsPerSector - 1) : 0;
        if (needFat == fatCount && needDifat == difatCount)
            break;
        fatCount = needFat;
        difatCount = needDifat;
    }

    // Sector order: stream, directory, FAT, DIFAT.
    const quint32 dirStart = dataSectors;
    const quint32 fatStart = dirStart + dirSectors;
    const quint32 difatStart = fatStart + fatCount;

    // The table is rounded up to whole sectors; entries past the last sector in use stay marked
    // free.
    std::vector<quint32> fat(static_cast<size_t>(fatCount) * idsPerSector, freeSector);
    for (int i = 0; i < dataSectors; ++i)
        fat[i] = i + 1 < dataSectors ? quint32(i + 1) : endOfChain;
    fat[dirStart] = endOfChain;
    for (int i = 0; i < fatCount; ++i)
        fat[fatStart + i] = fatSector;
    for (int i = 0; i < difatCount; ++i)
        fat[difatStart + i] = difatSector;

    QByteArray header(sectorSize, '\0');
    static const unsigned char signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(std::begin(signature), std::end(signature), header.data());
    put16(header, 24, 0x003E);  // minor version
    put16(header, 26, 0x0003);  // major version 3: 512-byte sectors
    put16(header, 28, 0xFFFE);  // little-endian
    put16(header, 30, 9);       // sector size 2^9
    put16(header, 32, 6);       // mini sector size 2^6
    put32(header, 44, fatCount);
    put32(header, 48, dirStart);
    put32(header, 56, miniStreamCutoff);
    put32(header, 60, endOfChain); // no mini FAT
    put32(header, 68, difatCount ? difatStart : endOfChain);
    put32(header, 72, difatCount);
    for (int i = 0; i < headerDifatEntries; ++i)
        put32(header, 76 + i * 4, i < fatCount ? fatStart + i : freeSector);

    QByteArray out = header;
    out += stream;
    // Fills the last data sector, so that the directory starts exactly at dirStart.
    out += QByteArray(dataSectors * sectorSize - stream.size(), '\0');

    // The root's child is entry 1, the stream appended next. Its start is an end of chain because
    // there is no mini stream.
    QByteArray dir = directoryEntry(QStringLiteral("Root Entry"), 5, 1, endOfChain, 0);
    dir += directoryEntry(streamName, 2, noStream, 0, static_cast<quint32>(stream.size()));
    dir += QByteArray(sectorSize - dir.size(), '\0');
    out += dir;

    QByteArray fatBytes(fatCount * sectorSize, '\0');
    for (size_t i = 0; i < fat.size(); ++i)
        put32(fatBytes, static_cast<int>(i * 4), fat[i]);
    out += fatBytes;

    // DIFAT sectors: 127 more FAT sector numbers each, then the next DIFAT sector.
    for (int d = 0; d < difatCount; ++d) {
        QByteArray s(sectorSize, '\0');
        for (int i = 0; i < idsPerSector - 1; ++i) {
            // The header lists FAT sectors 0 to 108, so the first DIFAT sector continues at 109
            // and the second at 236.
            const int fatIndex = headerDifatEntries + d * (idsPerSector - 1) + i;
            put32(s, i * 4, fatIndex < fatCount ? fatStart + fatIndex : freeSector);
        }
        put32(s, (idsPerSector - 1) * 4, d + 1 < difatCount ? difatStart + d + 1 : endOfChain);
        out += s;
    }
    return out;
}

} // namespace compound_file
