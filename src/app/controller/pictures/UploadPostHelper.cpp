/*
 * Assembles multipart form bodies in memory, with field() writing the text parts and getPostData()
 * the file part itself. The bodies and contentType() take the boundary from getBoundary(), which
 * is what makes a request's header match its body, whichever is made first.
 */
#include "UploadPostHelper.h"

#include <QRandomGenerator>

namespace ledgerwick {

namespace {

const QByteArray CrLf("\r\n");
const QByteArray Dashes("--");

QString &boundary()
{
    static QString b;
    return b;
}

// Header texts are one byte per character: names and types are ASCII by contract.
QByteArray latin(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = char(text.at(i).unicode() & 0xff);
    return out;
}

// A blank line parts the header from the value, and the line end after the value lets the next
// delimiter start on its own line. Names go out one byte per character, values as UTF-8.
void field(QByteArray &out, const QByteArray &delimiter, const QString &name, const QVariant &value)
{
    out += delimiter + CrLf;
    out += "Content-Disposition: form-data; name=\"" + latin(name) + '"' + CrLf;
    out += CrLf;
    out += value.toString().toUtf8() + CrLf;
}

} // namespace

QString UploadPostHelper::getBoundary()
{
    QString &b = boundary();
    if (b.isEmpty()) {
        b.reserve(32);
        // bounded(25) yields 0 to 24, so the last possible letter is "a" + 24 = "y".
        for (int i = 0; i < 32; ++i)
            b.append(QChar(u'a' + QRandomGenerator::system()->bounded(25)));
    }
    return b;
}

QString UploadPostHelper::contentType()
{
    return QStringLiteral("multipart/form-data; boundary=") + getBoundary();
}

QByteArray UploadPostHelper::getPostDataFields(const Fields &fields)
{
    const QByteArray delimiter = Dashes + latin(getBoundary());
    QByteArray out;
    for (const auto &f : fields)
        field(out, delimiter, f.first, f.second);
    // With no fields this is the whole body: the boundary between two pairs of dashes.
    out += delimiter + Dashes;
    return out;
}

QByteArray UploadPostHelper::getPostData(const QString &fileName, const QByteArray &bytes, Fields *fields,
    const QString &uploadDataFieldName, const QString &contentType)
{
    Fields own;
    Fields &all = fields ? *fields : own;
    // Appended behind the caller's own fields. A list used for two calls therefore holds two such
    // entries the second time, and both are sent.
    all.append({QStringLiteral("Filename"), fileName});
    const QByteArray delimiter = Dashes + latin(getBoundary());
    QByteArray out;
    // The extra 512 bytes are room for delimiters and headers, to spare copies of a large picture;
    // longer fields merely make the array grow.
    out.reserve(bytes.size() + 512);
    for (const auto &f : all)
        field(out, delimiter, f.first, f.second);
    out += delimiter + CrLf;
    out += "Content-Disposition: form-data; name=\"" + latin(uploadDataFieldName) + "\"; filename=\""
        + fileName.toUtf8() + '"' + CrLf;
    out += "Content-Type: " + latin(contentType) + CrLf;
    out += CrLf;
    out += bytes;
    out += CrLf + CrLf;
    field(out, delimiter, QStringLiteral("Upload"), QStringLiteral("Submit Query"));
    out += delimiter + Dashes;
    return out;
}

} // namespace ledgerwick
