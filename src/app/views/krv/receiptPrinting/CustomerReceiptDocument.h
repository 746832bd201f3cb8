#pragma once

#include "ReceiptLine.h"
#include "app/valueObjects/api/ApiOrderVO.h"

#include <QImage>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace ledgerwick {

/**
 * The receipt a customer got for an ordering-product order, as an opaque white image: a column
 * of lines 576 pixels wide drawn with 20 white pixels along the right and the bottom edge.
 *
 * getBitmapPrintData composes the column at once and paints it on a later frame of the frame
 * ticker, then hands the image to the stored callback; a done document answers at once with the
 * same image. An image is always made: what cannot be read (a date, the card terminal's data)
 * prints empty.
 */
class CustomerReceiptDocument : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ledgerwick::api::OrderVO *orderVO READ orderVO WRITE setOrderVO NOTIFY orderVOChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
public:
    enum class State { Empty, Composing, Done };
    Q_ENUM(State)
    using Callback = std::function<void(const QImage &)>;

    static constexpr int ColumnWidth = 576;
    static constexpr int Margin = 20;
    static constexpr int Gap = 10;
    static inline const QString Bundle = QStringLiteral("CustomerReceipt");
    /** The 20 keys of the bundle. */
    static const QStringList &bundleKeys();

    explicit CustomerReceiptDocument(QObject *parent = nullptr);
    ~CustomerReceiptDocument() override;

    api::OrderVO *orderVO() const;
    void setOrderVO(api::OrderVO *order);
    State state() const { return m_state; }

    /** Keeps the callback; calls it with the image now when there is one, else once it is painted. */
    void getBitmapPrintData(Callback callback);
    /** Keeps the callback for the image and returns the document. */
    CustomerReceiptDocument *onBitmapDataObtained(Callback callback);

    /** The bundle's text of the current language folded to printable ASCII. */
    static QString getSafeString(const QString &bundle, const QString &key);

    /** The image once done; null before. */
    QImage image() const { return m_image; }
    /** The column as composed; empty before getBitmapPrintData. */
    const QList<ReceiptLine> &lines() const { return m_lines; }
    QJsonArray lineModel() const;

    /** The column of an order, with the texts of the bundle. */
    static QList<ReceiptLine> compose(const api::OrderVO &order);
    /** The column drawn at the origin of a white image 20 pixels wider and higher than it. */
    static QImage paint(const QList<ReceiptLine> &lines);

    /** A label and a value with the value ending at character 49, then two spaces. */
    static QString labelValueLine(const QString &label, const QString &value);
    /** The PLEntryMode text of the terminal's data, at any depth; empty when it is not well-formed. */
    static QString entryModeCode(const QString &extData);

signals:
    void orderVOChanged();
    void stateChanged();
    void bitmapDataObtained(const QImage &image);

private:
    void finish();

    QPointer<api::OrderVO> m_order;
    State m_state = State::Empty;
    QList<ReceiptLine> m_lines;
    QImage m_image;
    Callback m_callback;
    quint64 m_pending = 0;
};

} // namespace ledgerwick
