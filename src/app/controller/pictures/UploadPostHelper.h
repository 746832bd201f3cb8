#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace ledgerwick {

/**
 * multipart/form-data bodies written byte by byte (the receivers read this exact layout, which
 * QHttpMultiPart does not write). One boundary per run: every body and header carry the same one.
 */
class UploadPostHelper
{
public:
    /** Name and value pairs, written in this order; values in their text form. */
    using Fields = QList<QPair<QString, QVariant>>;

    /** 32 random letters "a" to "y", made on first use and kept for the run. */
    static QString getBoundary();
    /** "multipart/form-data; boundary=" and the boundary. */
    static QString contentType();

    /** The text-field form: one part per field, then the closing delimiter. */
    static QByteArray getPostDataFields(const Fields &fields);
    /**
     * The file form: `Filename` (the file name) is added to `fields` first (so a caller's list holds
     * it afterwards), then the fields, the file part and the "Upload" part.
     */
    static QByteArray getPostData(const QString &fileName, const QByteArray &bytes, Fields *fields = nullptr,
        const QString &uploadDataFieldName = QStringLiteral("Filedata"),
        const QString &contentType = QStringLiteral("application/octet-stream"));
};

} // namespace ledgerwick
