/*
 * Converts bytes to Base64 text and back by table lookup. Both directions share one pair of
 * tables, built on first use, in which the second inverts the first. Encoding turns three bytes
 * into four characters through a 24-bit value, and decoding reverses that, stopping at the first
 * character the tables don't know.
 */
#include "Base64.h"

#include <array>

namespace ledgerwick {

namespace {

struct Tables
{
    std::array<char, 64> alphabet {};
    std::array<int, 256> values {};

    Tables()
    {
        int i = 0;
        for (char c = 'A'; c <= 'Z'; ++c)
            alphabet[i++] = c;
        for (char c = 'a'; c <= 'z'; ++c)
            alphabet[i++] = c;
        for (char c = '0'; c <= '9'; ++c)
            alphabet[i++] = c;
        alphabet[i++] = '+';
        alphabet[i++] = '/';
        // Zero is the value of 'A', so unknown characters need -1, and the fill has to come before
        // the real values are stored.
        values.fill(-1);
        for (int v = 0; v < 64; ++v)
            values[static_cast<unsigned char>(alphabet[v])] = v;
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

constexpr char Pad = '=';

} // namespace

QString Base64::encode(const QByteArray &bytes)
{
    const auto &abc = tables().alphabet;
    const qsizetype n = bytes.size();
    QByteArray out;
    out.reserve((n + 2) / 3 * 4);
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    qsizetype i = 0;
    // Takes full groups only: 4 bytes give one pass and leave a rest of 1.
    for (; i + 2 < n; i += 3) {
        const quint32 v = (quint32(p[i]) << 16) | (quint32(p[i + 1]) << 8) | p[i + 2];
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += abc[(v >> 6) & 63];
        out += abc[v & 63];
    }
    const qsizetype rest = n - i;
    if (rest == 1) {
        // The single byte 0x4D gives the indexes 19 and 16, hence "TQ==".
        const quint32 v = quint32(p[i]) << 16;
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += Pad;
        out += Pad;
    } else if (rest == 2) {
        const quint32 v = (quint32(p[i]) << 16) | (quint32(p[i + 1]) << 8);
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += abc[(v >> 6) & 63];
        out += Pad;
    }
    return QString::fromLatin1(out);
}

QByteArray Base64::decode(const QString &text)
{
    const auto &values = tables().values;
    const QByteArray in = text.toUtf8();
    QByteArray out;
    out.reserve(in.size() / 4 * 3 + 3);
    quint32 acc = 0;
    int inGroup = 0; // characters of the current group read so far
    for (const char ch : in) {
        // The cast matters because UTF-8 bytes from 0x80 up could otherwise become negative
        // indexes. Spaces and line breaks map to -1 too, so wrapped text decodes only up to its
        // first break.
        const int v = values[static_cast<unsigned char>(ch)];
        if (v < 0)
            break; // a "=" or anything else outside the alphabet ends the data
        acc = (acc << 6) | quint32(v);
        if (++inGroup == 4) {
            out += char((acc >> 16) & 0xFF);
            out += char((acc >> 8) & 0xFF);
            out += char(acc & 0xFF);
            acc = 0;
            inGroup = 0;
        }
    }
    // A group cut short keeps its whole bytes: 2 characters give 1 byte, 3 give 2.
    if (inGroup == 2) {
        // Drops the 4 spare bits: "TQ" accumulates 1232, which shifts down to 77, or 0x4D. A lone
        // leftover character holds just 6 bits and yields no byte.
        out += char((acc >> 4) & 0xFF);
    } else if (inGroup == 3) {
        out += char((acc >> 10) & 0xFF);
        out += char((acc >> 2) & 0xFF);
    }
    return out;
}

} // namespace ledgerwick
