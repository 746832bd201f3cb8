#pragma once

#include "InvoiceItemModel.h"
#include "InvoiceModel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace ledgerwick {

class InvoiceItemVO;
class InvoiceItemVinVO;
class InvoicesController;
class UnitRawNumberFormatter;

/**
 * The line editor's state and rules, without any item: one invoice line opened for editing, the
 * texts its fields show (typed texts until they commit), the discount, the derived discounted
 * costs and the three validators. Cases, units in case, VIN and cost go into the line as each field
 * commits; the discount stays here until Save folds it into the stored unit cost.
 */
class InvoiceItemEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the line editor card")
    Q_PROPERTY(ledgerwick::InvoiceModel *invoice READ invoice NOTIFY openedChanged)
    Q_PROPERTY(ledgerwick::InvoiceItemModel *invoiceItem READ invoiceItem NOTIFY openedChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY openedChanged)
    Q_PROPERTY(QObject *requestedVin READ requestedVin NOTIFY requestedVinChanged)
    Q_PROPERTY(double discountValue READ discountValue NOTIFY valuesChanged)
    Q_PROPERTY(QString discountUnit READ discountUnit NOTIFY valuesChanged)
    Q_PROPERTY(QStringList discountUnitsCollection READ discountUnitsCollection CONSTANT)
    Q_PROPERTY(bool formIsValid READ formIsValid NOTIFY validityChanged)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY valuesChanged)
    Q_PROPERTY(double discountedUnitCost READ discountedUnitCost NOTIFY valuesChanged)
    Q_PROPERTY(double discountedCaseCost READ discountedCaseCost NOTIFY valuesChanged)
    Q_PROPERTY(double discountedExtCost READ discountedExtCost NOTIFY valuesChanged)
    Q_PROPERTY(bool creditLine READ creditLine NOTIFY valuesChanged)
    /** The line's VINs (InvoiceItemVinVO records), for the VIN picker. */
    Q_PROPERTY(QVariantList vins READ vins NOTIFY openedChanged)
    Q_PROPERTY(QString upcText READ upcText NOTIFY openedChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY openedChanged)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY openedChanged)
    Q_PROPERTY(QString retailText READ retailText NOTIFY openedChanged)
    Q_PROPERTY(QString vinText READ vinText WRITE editVin NOTIFY textsChanged)
    Q_PROPERTY(QString qtyText READ qtyText WRITE editQty NOTIFY textsChanged)
    Q_PROPERTY(QString uicText READ uicText WRITE editUic NOTIFY textsChanged)
    Q_PROPERTY(QString unitCostText READ unitCostText WRITE editUnitCost NOTIFY textsChanged)
    Q_PROPERTY(QString caseCostText READ caseCostText WRITE editCaseCost NOTIFY textsChanged)
    Q_PROPERTY(QString extCostText READ extCostText NOTIFY textsChanged)
    Q_PROPERTY(QString discountText READ discountText WRITE editDiscount NOTIFY textsChanged)
    /** The validators' messages shown on their fields ("" while a field shows none). */
    Q_PROPERTY(QString vinError READ vinError NOTIFY validityChanged)
    Q_PROPERTY(QString uicError READ uicError NOTIFY validityChanged)
    Q_PROPERTY(QString unitCostError READ unitCostError NOTIFY validityChanged)
    Q_PROPERTY(bool errorsShown READ errorsShown NOTIFY validityChanged)
public:
    enum Field { NoField, VinField, QtyField, UicField, UnitCostField, CaseCostField, DiscountField };
    Q_ENUM(Field)
    static inline const QString Percent = QStringLiteral("%");

    explicit InvoiceItemEditor(QObject *parent = nullptr);
    ~InvoiceItemEditor() override;

    void setController(InvoicesController *controller) { m_controller = controller; }

    /**
     * Opens a line: a price-book item (BrenloPricebookItemVO or PricebookItemVO) makes a new one, an
     * InvoiceItemModel is edited itself. False (and nothing changes) for anything else.
     */
    Q_INVOKABLE bool open(QObject *item, QObject *invoice);

    InvoiceModel *invoice() const { return m_invoice; }
    InvoiceItemModel *invoiceItem() const { return m_line; }
    bool isNew() const { return m_isNew; }
    QObject *requestedVin() const;
    double discountValue() const { return m_discount; }
    QString discountUnit() const { return m_unit; }
    QStringList discountUnitsCollection() const { return m_units; }
    bool formIsValid() const { return m_formIsValid; }
    bool hasChanges() const;
    double discountedUnitCost() const;
    double discountedCaseCost() const;
    double discountedExtCost() const;
    bool creditLine() const;
    QVariantList vins() const;
    QString upcText() const;
    QString nameText() const;
    QString sizeText() const;
    QString retailText() const;
    QString vinText() const { return m_texts[VinField]; }
    QString qtyText() const { return m_texts[QtyField]; }
    QString uicText() const { return m_texts[UicField]; }
    QString unitCostText() const { return m_texts[UnitCostField]; }
    QString caseCostText() const { return m_texts[CaseCostField]; }
    QString extCostText() const;
    QString discountText() const { return m_texts[DiscountField]; }
    QString vinError() const { return m_shownErrors[0]; }
    QString uicError() const { return m_shownErrors[1]; }
    QString unitCostError() const { return m_shownErrors[2]; }
    bool errorsShown() const;

    // A field's edit (its text as typed) and its commit (it lost the focus after an edit).
    void editVin(const QString &text);
    Q_INVOKABLE void commitVin();
    void editQty(const QString &text);
    Q_INVOKABLE void commitQty();
    void editUic(const QString &text);
    Q_INVOKABLE void commitUic();
    void editUnitCost(const QString &text);
    Q_INVOKABLE void commitUnitCost();
    void editCaseCost(const QString &text);
    Q_INVOKABLE void commitCaseCost();
    void editDiscount(const QString &text);
    Q_INVOKABLE void commitDiscount();
    /** The VIN picker closed with a record (an InvoiceItemVinVO of the line's list). */
    Q_INVOKABLE void pickVin(QObject *vin);
    /** The unit picker closed: the unit at `index`, the first one for none (-1). */
    Q_INVOKABLE void pickDiscountUnit(int index);
    Q_INVOKABLE void toggleCredit();

    /**
     * Commits what is still typed, runs every validator (showing each result) and, when all pass,
     * stores the discounted unit cost, puts a new line first in the invoice and resets the discount.
     * False when a validator refused.
     */
    Q_INVOKABLE bool save();
    /** An existing line gets its opening values back; the discount is reset. */
    Q_INVOKABLE void undo();
    /** The editor went away: a new line not saved is dropped; an existing one keeps its edits. */
    void release();

    /** The texts of the line's values as the fields show them when nothing is typed. */
    void refreshTexts();

signals:
    void openedChanged();
    void requestedVinChanged();
    void valuesChanged();
    void textsChanged();
    void validityChanged();

private:
    InvoiceItemVO *vo() const;
    bool percent() const { return m_unit == Percent; }
    void applyVin(const InvoiceItemVinVO *vin);
    void resetDiscount();
    void validate(Field edited, bool showAll = false);
    QString check(Field field) const;
    void commitPending();
    void setRequestedVin(InvoiceItemVinVO *vin);

    QPointer<InvoicesController> m_controller;
    QPointer<InvoiceModel> m_invoice;
    QPointer<InvoiceItemModel> m_line;
    InvoiceItemModel *m_ownLine = nullptr; // a new line until it joins the invoice
    std::unique_ptr<InvoiceItemVO> m_undoCopy;
    bool m_isNew = false;
    QPointer<InvoiceItemVinVO> m_requestedVin;
    double m_discount = 0;
    QString m_unit = Percent;
    QStringList m_units;
    bool m_formIsValid = false;
    QString m_texts[DiscountField + 1];
    bool m_typed[DiscountField + 1] = {};
    QString m_shownErrors[3];
    UnitRawNumberFormatter *m_number0;
    UnitRawNumberFormatter *m_number4;
    UnitRawNumberFormatter *m_number4minus;
};

} // namespace ledgerwick
