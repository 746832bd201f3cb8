/*
 * Holds one invoice line while its fields are edited. An edit call keeps the raw text and marks
 * the field in m_typed; the matching commit clears the mark and stores the value, and
 * refreshTexts() then rewrites the fields that are not marked. The line's cost stays undiscounted
 * until save(), so the unit, case and extended costs are worked out from it and m_discount on
 * every read. validate() judges the field texts, not the line's values, so save() runs it before
 * and after committing. A new line belongs to the editor until save() hands it to the invoice.
 */
#include "InvoiceItemEditor.h"

#include "InvoiceMath.h"
#include "InvoicesController.h"
#include "app/utils/F.h"
#include "app/utils/Localization.h"
#include "app/utils/UnitRawNumberFormatter.h"
#include "app/utils/getRawNumber.h"
#include "app/valueObjects/InvoiceItemVO.h"
#include "app/valueObjects/InvoiceItemVinVO.h"
#include "brenlo/tools/CoreTools.h"

#include <cmath>

namespace ledgerwick {

namespace {

// `negative` selects how a number below zero looks: 0 in brackets, 1 with a minus sign. The parent
// owns the formatter.
UnitRawNumberFormatter *editFormatter(QObject *parent, int digits, int negative)
{
    auto *f = new UnitRawNumberFormatter(parent);
    f->setFractionalDigits(digits);
    f->setTrailingZeros(false);
    // Fields are typed into again: no grouping, so the text reads back as typed.
    f->setUseGrouping(false);
    f->setNegativeNumberFormat(negative);
    return f;
}

// A figure the user typed: empty, zero or unreadable gives `fallback`.
double typedNumber(const QString &text, double fallback)
{
    const double n = getRawNumber(text);
    return !std::isfinite(n) || n == 0 ? fallback : n;
}

// A strict reading for the validators: a plain decimal, nothing else.
bool strictNumber(const QString &text, double *out)
{
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (ok && std::isfinite(n)) {
        *out = n;
        return true;
    }
    return false;
}

// NaN stands for a value the line lacks. It never equals itself, so a plain comparison would
// report an untouched line as changed.
bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

InvoiceItemEditor::InvoiceItemEditor(QObject *parent)
    : QObject(parent),
      m_number0(editFormatter(this, 0, 1)),
      m_number4(editFormatter(this, 4, 1)),
      m_number4minus(editFormatter(this, 4, 1))
{
    const F *f = F::getInstance();
    const QString amount = f && !f->currencySymbol().isEmpty() ? f->currencySymbol() : QStringLiteral("$");
    m_units = {Percent, amount};
    // The plain cost fields show a negative in brackets, as the back office does; the extended cost
    // of a credit line keeps its minus sign.
    m_number4->setNegativeNumberFormat(0);
}

InvoiceItemEditor::~InvoiceItemEditor()
{
    // A new line has no parent until save() gives it one, so the editor has to delete it.
    delete m_ownLine;
}

InvoiceItemVO *InvoiceItemEditor::vo() const
{
    return m_line ? m_line->itemVO() : nullptr;
}

bool InvoiceItemEditor::open(QObject *item, QObject *invoiceObject)
{
    auto *invoice = qobject_cast<InvoiceModel *>(invoiceObject);
    auto *line = qobject_cast<InvoiceItemModel *>(item);
    const bool priceBookItem = item
        && (item->inherits("ledgerwick::BrenloPricebookItemVO") || item->inherits("ledgerwick::PricebookItemVO"));
    if (!line && !priceBookItem)
        return false;

    release();
    m_invoice = invoice;
    m_undoCopy.reset();
    setRequestedVin(nullptr);
    if (line) {
        m_line = line;
        m_isNew = false;
        // The line itself is edited; this copy of its opening values serves undo() and
        // hasChanges().
        m_undoCopy.reset(invoicemath::copyItem(line->itemVO()));
    } else {
        m_ownLine = new InvoiceItemModel();
        m_line = m_ownLine;
        m_isNew = true;
        InvoiceItemVO *v = m_line->itemVO();
        v->setUpc(item->property("upc").toString());
        v->setName(item->property("name").toString());
        v->setSize(item->property("size").toString());
        // The price may arrive as text or as a number. A missing or unreadable one becomes NaN and
        // not 0, which would pass for a real price.
        const QVariant retail = item->property("recommended_retail");
        bool ok = false;
        const double r
            = retail.typeId() == QMetaType::QString ? retail.toString().trimmed().toDouble(&ok) : retail.toDouble(&ok);
        v->setRetail(ok ? r : qQNaN());
        v->setCaseQuantity(1);
        v->setVin(QStringLiteral(""));
        const QString vendor = invoice && invoice->invoiceVO() ? invoice->invoiceVO()->vendor_id() : QString();
        if (m_controller)
            m_controller->setInvoiceItemVins(m_line, vendor);
        // The first offer is the default and brings its VIN, units in case and cost; without
        // offers the VIN stays empty.
        const QVariantList offers = m_line->vins();
        if (!offers.isEmpty()) {
            if (auto *first = qobject_cast<InvoiceItemVinVO *>(offers.first().value<QObject *>())) {
                setRequestedVin(first);
                applyVin(first);
            }
        }
    }
    // Every opening starts without a discount: one left from another line would change this one's cost.
    m_discount = 0;
    m_unit = Percent;
    // refreshTexts() skips marked fields, so marks from the previous line must go before it runs.
    for (bool &t : m_typed)
        t = false;
    for (QString &e : m_shownErrors)
        e.clear();
    m_formIsValid = false;
    refreshTexts();
    emit openedChanged();
    emit valuesChanged();
    emit validityChanged();
    return true;
}

QObject *InvoiceItemEditor::requestedVin() const
{
    return m_requestedVin;
}

void InvoiceItemEditor::setRequestedVin(InvoiceItemVinVO *vin)
{
    if (vin == m_requestedVin)
        return;
    m_requestedVin = vin;
    emit requestedVinChanged();
}

void InvoiceItemEditor::applyVin(const InvoiceItemVinVO *vin)
{
    InvoiceItemVO *v = vo();
    if (!v || !vin)
        return;
    v->setUnitInCase(vin->unitInCase());
    v->setVin(vin->vin());
    v->setCost(vin->cost());
}

bool InvoiceItemEditor::hasChanges() const
{
    const InvoiceItemVO *v = vo();
    // A new line reports no changes, even with text typed. For an existing one, the discount and
    // its unit are held outside the line, so they are compared with their reset state.
    if (!v || m_isNew || !m_undoCopy)
        return false;
    for (bool t : m_typed)
        if (t)
            return true;
    return m_discount != 0 || m_unit != Percent || v->vin() != m_undoCopy->vin()
        || !sameNumber(v->cost(), m_undoCopy->cost()) || !sameNumber(v->caseQuantity(), m_undoCopy->caseQuantity())
        || !sameNumber(v->unitInCase(), m_undoCopy->unitInCase());
}

double InvoiceItemEditor::discountedUnitCost() const
{
    const InvoiceItemVO *v = vo();
    return v ? invoicemath::discountedCost(v->cost(), m_discount, percent()) : qQNaN();
}

double InvoiceItemEditor::discountedCaseCost() const
{
    const InvoiceItemVO *v = vo();
    return v ? invoicemath::caseCost(discountedUnitCost(), v->unitInCase()) : qQNaN();
}

double InvoiceItemEditor::discountedExtCost() const
{
    const InvoiceItemVO *v = vo();
    return v ? invoicemath::extendedCost(discountedUnitCost(), v->unitInCase(), v->caseQuantity()) : qQNaN();
}

bool InvoiceItemEditor::creditLine() const
{
    const InvoiceItemVO *v = vo();
    return v && v->caseQuantity() < 0;
}

QVariantList InvoiceItemEditor::vins() const
{
    return m_line ? m_line->vins() : QVariantList();
}

QString InvoiceItemEditor::upcText() const
{
    return vo() ? vo()->upc() : QString();
}

QString InvoiceItemEditor::nameText() const
{
    return vo() ? vo()->name() : QString();
}

QString InvoiceItemEditor::sizeText() const
{
    return vo() ? vo()->size() : QString();
}

QString InvoiceItemEditor::retailText() const
{
    const F *f = F::getInstance();
    return vo() && f ? f->currency2()->format(vo()->retail()) : QString();
}

QString InvoiceItemEditor::extCostText() const
{
    return m_number4minus->format(discountedExtCost());
}

bool InvoiceItemEditor::errorsShown() const
{
    // Can be false while the form is invalid, since validate() shows only the edited field's
    // message unless told to show all.
    for (const QString &e : m_shownErrors)
        if (!e.isEmpty())
            return true;
    return false;
}

void InvoiceItemEditor::refreshTexts()
{
    const InvoiceItemVO *v = vo();
    const F *f = F::getInstance();
    // A field still being typed into keeps its text until it commits.
    const auto show = [this](Field field, const QString &text) {
        if (!m_typed[field])
            m_texts[field] = text;
    };
    show(VinField, v ? v->vin() : QString());
    show(QtyField, v ? m_number0->format(v->caseQuantity()) : QString());
    show(UicField, v ? m_number0->format(v->unitInCase()) : QString());
    show(UnitCostField, m_number4->format(discountedUnitCost()));
    show(CaseCostField, m_number4->format(discountedCaseCost()));
    show(DiscountField, f ? (percent() ? f->number1() : f->number2())->format(m_discount) : QString());
    emit textsChanged();
}

void InvoiceItemEditor::editVin(const QString &text)
{
    if (!vo() || text == m_texts[VinField])
        return;
    m_texts[VinField] = text;
    m_typed[VinField] = true;
    InvoiceItemVinVO *match = nullptr;
    // Only an exact match selects an offer; empty text selects none, even if an offer has an empty
    // VIN. The line stays as it is until commitVin().
    if (!text.isEmpty())
        for (const QVariant &o : vins())
            if (auto *vin = qobject_cast<InvoiceItemVinVO *>(o.value<QObject *>()); vin && vin->vin() == text) {
                match = vin;
                break;
            }
    setRequestedVin(match);
    emit textsChanged();
    validate(VinField);
}

void InvoiceItemEditor::commitVin()
{
    InvoiceItemVO *v = vo();
    if (!v)
        return;
    m_typed[VinField] = false;
    // A VIN from the list brings its units and cost. For another one the old figures would belong
    // to the wrong VIN, so both become NaN.
    if (m_requestedVin) {
        applyVin(m_requestedVin);
    } else {
        v->setVin(m_texts[VinField]);
        v->setUnitInCase(qQNaN());
        v->setCost(qQNaN());
    }
    refreshTexts();
    emit valuesChanged();
}

void InvoiceItemEditor::pickVin(QObject *picked)
{
    auto *vin = qobject_cast<InvoiceItemVinVO *>(picked);
    if (!vin || !vo())
        return;
    setRequestedVin(vin);
    m_typed[VinField] = false;
    applyVin(vin);
    refreshTexts();
    emit valuesChanged();
}

void InvoiceItemEditor::editQty(const QString &text)
{
    if (!vo() || text == m_texts[QtyField])
        return;
    m_texts[QtyField] = text;
    m_typed[QtyField] = true;
    emit textsChanged();
}

void InvoiceItemEditor::commitQty()
{
    InvoiceItemVO *v = vo();
    if (!v)
        return;
    m_typed[QtyField] = false;
    // Empty or 0 becomes 1 case; a negative figure stays and makes the line a credit.
    v->setCaseQuantity(typedNumber(m_texts[QtyField], 1));
    refreshTexts();
    emit valuesChanged();
}

void InvoiceItemEditor::editUic(const QString &text)
{
    if (!vo() || text == m_texts[UicField])
        return;
    m_texts[UicField] = text;
    m_typed[UicField] = true;
    emit textsChanged();
    validate(UicField);
}

void InvoiceItemEditor::commitUic()
{
    InvoiceItemVO *v = vo();
    if (!v)
        return;
    m_typed[UicField] = false;
    v->setUnitInCase(typedNumber(m_texts[UicField], 1));
    refreshTexts();
    emit valuesChanged();
}

void InvoiceItemEditor::toggleCredit()
{
    InvoiceItemVO *v = vo();
    if (!v)
        return;
    // 3 cases become -3 and a second call gives 3 again; a missing quantity stays NaN.
    v->setCaseQuantity(v->caseQuantity() * -1);
    refreshTexts();
    emit valuesChanged();
}

void InvoiceItemEditor::editDiscount(const QString &text)
{
    if (!vo() || text == m_texts[DiscountField])
        return;
    m_texts[DiscountField] = text;
    m_typed[DiscountField] = true;
    emit textsChanged();
}

void InvoiceItemEditor::commitDiscount()
{
    const InvoiceItemVO *v = vo();
    if (!v)
        return;
    m_typed[DiscountField] = false;
    const double typed = getRawNumber(m_texts[DiscountField]);
    // Unreadable text counts as no discount. The cap takes the unit and the undiscounted cost into
    // account, and the field then shows the capped figure.
    m_discount = invoicemath::capDiscount(std::isfinite(typed) ? typed : 0, percent(), v->cost());
    refreshTexts();
    emit valuesChanged();
}

void InvoiceItemEditor::pickDiscountUnit(int index)
{
    if (!vo())
        return;
    m_typed[DiscountField] = false;
    m_unit = index >= 0 && index < m_units.size() ? m_units.at(index) : m_units.first();
    // The same number means something else in another unit, 5 percent not being an amount of 5, so
    // the discount starts again from 0.
    m_discount = 0;
    refreshTexts();
    emit valuesChanged();
}

void InvoiceItemEditor::editUnitCost(const QString &text)
{
    if (!vo() || text == m_texts[UnitCostField])
        return;
    m_texts[UnitCostField] = text;
    m_typed[UnitCostField] = true;
    emit textsChanged();
    validate(UnitCostField);
}

void InvoiceItemEditor::commitUnitCost()
{
    InvoiceItemVO *v = vo();
    if (!v)
        return;
    m_typed[UnitCostField] = false;
    const double typed = getRawNumber(m_texts[UnitCostField]);
    // The field shows the cost after the discount, so the typed figure is one too. It is converted
    // back with the current discount, because discountedUnitCost() applies that discount to the
    // stored cost again. Unreadable text counts as 0.
    v->setCost(invoicemath::costFromUnitCost(std::isfinite(typed) ? typed : 0, m_discount, percent()));
    refreshTexts();
    emit valuesChanged();
}

void InvoiceItemEditor::editCaseCost(const QString &text)
{
    if (!vo() || text == m_texts[CaseCostField])
        return;
    m_texts[CaseCostField] = text;
    m_typed[CaseCostField] = true;
    emit textsChanged();
}

void InvoiceItemEditor::commitCaseCost()
{
    InvoiceItemVO *v = vo();
    if (!v)
        return;
    m_typed[CaseCostField] = false;
    if (std::isnan(v->unitInCase())) {
        // Without units in a case there is no unit cost to derive.
        m_texts[CaseCostField] = QString();
        emit textsChanged();
        return;
    }
    const double typed = getRawNumber(m_texts[CaseCostField]);
    // Converted back like a unit cost, but also from a case to one unit, which is why the units
    // are required above.
    v->setCost(invoicemath::costFromCaseCost(std::isfinite(typed) ? typed : 0, m_discount, percent(), v->unitInCase()));
    refreshTexts();
    emit valuesChanged();
}

QString InvoiceItemEditor::check(Field field) const
{
    double n = 0;
    switch (field) {
    case UicField:
        // The text in the field is judged. Units must be above 0, whereas a cost of 0 passes.
        return strictNumber(m_texts[UicField], &n) && n > 0 ? QString()
                                                            : Localization::text("invoice_item_uic_invalid");
    case UnitCostField:
        return strictNumber(m_texts[UnitCostField], &n) && n >= 0 ? QString()
                                                                  : Localization::text("invoice_item_cost_invalid");
    default:
        return QString(); // any VIN
    }
}

void InvoiceItemEditor::validate(Field edited, bool showAll)
{
    static constexpr Field validated[] = {VinField, UicField, UnitCostField};
    bool valid = true;
    // All three are checked each time: editing the units while the cost is unreadable shows no new
    // cost error but still leaves the form invalid. The order must match the slots that
    // vinError(), uicError() and unitCostError() read.
    for (int i = 0; i < 3; ++i) {
        const QString result = check(validated[i]);
        valid = valid && result.isEmpty();
        if (showAll || validated[i] == edited)
            m_shownErrors[i] = result;
    }
    m_formIsValid = valid;
    emit validityChanged();
}

void InvoiceItemEditor::commitPending()
{
    // The order decides which value wins. The VIN goes first because it overwrites units and cost,
    // which typed figures may then replace. The discount comes before the costs, whose conversion
    // uses it, and the units before the case cost for the same reason. With both costs typed, the
    // case cost is kept.
    if (m_typed[VinField])
        commitVin();
    if (m_typed[QtyField])
        commitQty();
    if (m_typed[UicField])
        commitUic();
    if (m_typed[DiscountField])
        commitDiscount();
    if (m_typed[UnitCostField])
        commitUnitCost();
    if (m_typed[CaseCostField])
        commitCaseCost();
}

bool InvoiceItemEditor::save()
{
    InvoiceItemVO *v = vo();
    if (!v)
        return false;
    // What is typed must pass first (a refused text stays as typed); then it is committed, and the
    // committed values must pass too (a VIN the list lacks leaves no cost).
    validate(NoField, true);
    if (!m_formIsValid)
        return false;
    commitPending();
    validate(NoField, true);
    if (!m_formIsValid)
        return false;
    // The discounted cost becomes the stored one; resetDiscount() must follow, or the discount
    // would be taken off a second time.
    v->setCost(discountedUnitCost());
    if (m_isNew && m_invoice && m_ownLine) {
        InvoiceItemModel *line = m_ownLine;
        // Ownership passes to the invoice here. With the pointer still set, release() or the
        // destructor would delete a line the invoice holds.
        m_ownLine = nullptr;
        line->setParent(m_invoice);
        QList<InvoiceItemModel *> lines = m_invoice->lines();
        lines.prepend(line);
        m_invoice->setLines(lines);
        m_isNew = false;
        // From now on the line counts as an existing one, and undo() returns to these saved
        // values.
        m_undoCopy.reset(invoicemath::copyItem(line->itemVO()));
        emit openedChanged();
    }
    resetDiscount();
    return true;
}

void InvoiceItemEditor::resetDiscount()
{
    m_discount = 0;
    m_unit = Percent;
    m_typed[DiscountField] = false;
    refreshTexts();
    emit valuesChanged();
}

void InvoiceItemEditor::undo()
{
    if (m_line && !m_isNew && m_undoCopy) {
        // Read before the swap, as the line holds another record afterwards. It gets a fresh copy,
        // so m_undoCopy remains for a further undo(). The old record is deleted only if the line
        // owns it.
        InvoiceItemVO *old = m_line->itemVO();
        m_line->setItemVO(invoicemath::copyItem(m_undoCopy.get(), m_line));
        if (old && old->parent() == m_line)
            old->deleteLater();
    }
    for (bool &t : m_typed)
        t = false;
    for (QString &e : m_shownErrors)
        e.clear();
    emit validityChanged();
    resetDiscount();
}

void InvoiceItemEditor::release()
{
    if (m_ownLine) {
        // deleteLater() leaves the object alive for now, so m_line would go on pointing to it
        // unless cleared by hand.
        if (m_line == m_ownLine)
            m_line = nullptr;
        m_ownLine->deleteLater();
        m_ownLine = nullptr;
    }
}

} // namespace ledgerwick
