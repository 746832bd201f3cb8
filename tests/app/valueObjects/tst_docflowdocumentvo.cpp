/*
 * Checks how a document record is read from JSON, either as a new record through parseDocument()
 * or over an existing one through updateDocument(). Plain fields and lists follow opposite rules:
 * a blank or missing plain value leaves the field alone, while the page and comment lists are
 * replaced on every read, even by nothing. Most tests build a reply, pass it through one of the
 * two functions and look at the fields.
 */
#include "TestSupport.h"

#include "app/valueObjects/DocflowDocumentVO.h"
#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>

#include <cmath>

using namespace ledgerwick;

namespace {

QCborValue json(const char *text)
{
    return brenlo::Json::parse(QByteArray(text));
}

// A record that already holds a value in every kind of field.
DocflowDocumentVO *filled(QObject *owner)
{
    // The blankValues rows expect this vendor, cost, comment flag and id to survive an update, so
    // change them together.
    return DocflowDocumentVO::parseDocument(
        json(
            R"({"id":"77","vendor_name":"Keystone Beverage","total_cost":12.5,)"
            R"("new_comment":true,"date_document":"2019-03-01","images":[{"page_num":1}],"messages":[{"message":"x"}]})"),
        owner);
}

} // namespace

class TestDocflowDocumentVO : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        DocflowDocumentVO d;
        QCOMPARE(d.id(), QStringLiteral(""));
        // QCOMPARE does not tell empty from null, so this line pins down that id starts as empty
        // text, while vendor_name below starts as null.
        QVERIFY(!d.id().isNull());
        QVERIFY(d.vendor_name().isNull());
        QVERIFY(!d.date_document().isValid());
        // NaN means that no cost is set, which keeps it apart from a real cost of 0.
        QVERIFY(std::isnan(d.total_cost()));
        QVERIFY(!d.new_comment() && !d.has_comment());
        // The lists are undefined only until the first read; after that they are arrays, if need
        // be empty ones.
        QVERIFY(d.images().isUndefined() && d.messages().isUndefined());
    }

    // Blank values never overwrite, in a new record or an updated one.
    void blankValues_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<double>("cost");
        QTest::addColumn<bool>("newComment");
        // Each reply runs twice, into a new record and into a filled one; the prefix keeps the row
        // names apart.
        for (bool update : {false, true}) {
            // What an untouched field holds: the value from filled() after an update, the default
            // after a parse.
            const QString was = update ? QStringLiteral("Keystone Beverage") : QString();
            const double cost = update ? 12.5 : qQNaN();
            const char *reader = update ? "update: " : "parse: ";
            auto row = [&](const char *name, const char *reply, QString v, double c, bool nc) {
                QTest::newRow(qPrintable(QString::fromLatin1(reader) + QString::fromLatin1(name)))
                    << QByteArray(reply) << update << v << c << nc;
            };
            // A numeric 0 counts as blank, so a cost of 0 does not replace 12.5. For the flag,
            // update itself is the expected value: filled() has it true, a new record false.
            row("zeros", R"({"vendor_name":0,"total_cost":0,"new_comment":0})", was, cost, update);
            row("empty texts", R"({"vendor_name":"","total_cost":"","new_comment":""})", was, cost, update);
            row("false", R"({"vendor_name":false,"total_cost":false,"new_comment":false})", was, cost, update);
            row("nulls", R"({"vendor_name":null,"total_cost":null,"new_comment":null})", was, cost, update);
            row("missing", R"({})", was, cost, update);
            row("NaN", "NAN", was, cost, update);
            // The text "0" is not blank, unlike the number 0: it sets the vendor to "0", the cost
            // to 0 and the flag to true.
            row("text zero counts", R"({"vendor_name":"0","total_cost":"0","new_comment":"0"})", QStringLiteral("0"), 0,
                true);
            // Values are converted to the field's type: the number 501 becomes text and the text
            // "1874.60" a number.
            row("numbers", R"({"vendor_name":501,"total_cost":"1874.60","new_comment":1})", QStringLiteral("501"),
                1874.6, true);
            row("real as text", R"({"vendor_name":2.5,"total_cost":7})", QStringLiteral("2.5"), 7, update);
        }
    }
    void blankValues()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, update);
        QFETCH(QString, vendor);
        QFETCH(double, cost);
        QFETCH(bool, newComment);
        QObject owner;
        // NaN has no JSON literal; a value the reader can still meet.
        const QCborValue value = reply == "NAN" ? QCborValue(QCborMap {{QStringLiteral("total_cost"), qQNaN()}})
                                                : brenlo::Json::parse(reply);
        DocflowDocumentVO *d = update ? DocflowDocumentVO::updateDocument(filled(&owner), value)
                                      : DocflowDocumentVO::parseDocument(value, &owner);
        QCOMPARE(d->vendor_name(), vendor);
        QCOMPARE(d->vendor_name().isNull(), vendor.isNull());
        // NaN is not equal to itself, so it is tested with isnan instead of being compared.
        if (std::isnan(cost))
            QVERIFY(std::isnan(d->total_cost()));
        else
            QCOMPARE(d->total_cost(), cost);
        QCOMPARE(d->new_comment(), newComment);
        // None of the replies has an id, so the old one stays.
        QCOMPARE(d->id(), update ? QStringLiteral("77") : QStringLiteral(""));
    }

    // Hyphens and slashes are both accepted, and a date without a time means midnight. Unreadable
    // text gives an invalid date, not an error.
    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime day(QDate(2019, 3, 7), QTime(0, 0));
        const QDateTime time(QDate(2019, 3, 7), QTime(14, 5));
        QTest::newRow("hyphens") << "2019-03-07" << day;
        QTest::newRow("slashes") << "2019/03/07" << day;
        QTest::newRow("hyphens with time") << "2019-03-07 14:05:00" << time;
        QTest::newRow("slashes with time") << "2019/03/07 14:05:00" << time;
        QTest::newRow("unreadable") << "soon" << QDateTime();
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QObject owner;
        QCborMap reply;
        reply.insert(QStringLiteral("date_scan"), text);
        DocflowDocumentVO *d = DocflowDocumentVO::parseDocument(reply, &owner);
        // Validity is compared first, since the value checks make sense only for a date that could
        // be read.
        QCOMPARE(d->date_scan().isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(d->date_scan(), expected);
            // Two QDateTime values are equal when they mean the same moment, even with different
            // time specs, so local time is checked separately.
            QCOMPARE(d->date_scan().timeSpec(), Qt::LocalTime);
        }
    }

    // Pages and comments: kept as received, in order, and replaced on every read.
    void lists()
    {
        QObject owner;
        const QCborValue reply = json(
            R"({"id":"9","images":[{"relative_file_path":"/a.jpg","page_num":2},)"
            R"({"page_num":"1","relative_file_path":"https:\/\/x\/b.jpg","extra":[1,2]}],"messages":[{"user_name":"Lu","was_read":"0"}]})");
        DocflowDocumentVO *d = DocflowDocumentVO::parseDocument(reply, &owner);
        QCOMPARE(d->images(), reply.toMap().value(QStringLiteral("images")));
        const QCborMap first = d->images().toArray().at(0).toMap();
        // page_num would come first if the members were sorted, so this shows that they are not.
        QCOMPARE(first.keys().first().toString(), QStringLiteral("relative_file_path")); // member order kept
        QVERIFY(d->images().toArray().at(0).toMap().value(QStringLiteral("page_num")).isInteger());
        QCOMPARE(d->messages().toArray().size(), 1);

        DocflowDocumentVO::updateDocument(d, json(R"({"images":[{"page_num":5}]})"));
        QCOMPARE(d->images().toArray().size(), 1);
        QCOMPARE(d->images().toArray().at(0).toMap().value(QStringLiteral("page_num")).toInteger(), 5);
        // The update did not mention messages, and the list is emptied all the same. A caller that
        // wants to keep the comments has to send them again.
        QVERIFY(d->messages().isArray() && d->messages().toArray().isEmpty());

        // An empty object empties both lists and keeps every other field.
        DocflowDocumentVO::updateDocument(d, QCborMap());
        QVERIFY(d->images().isArray() && d->images().toArray().isEmpty());
        QVERIFY(d->messages().isArray() && d->messages().toArray().isEmpty());
        QCOMPARE(d->id(), QStringLiteral("9"));

        // A document_id does not fill id. The lists are missing from the reply, yet they end up as
        // empty arrays, not undefined.
        DocflowDocumentVO *none = DocflowDocumentVO::parseDocument(json(R"({"document_id":"A-1"})"), &owner);
        QVERIFY(none->images().isArray() && none->images().toArray().isEmpty());
        QCOMPARE(none->id(), QStringLiteral("")); // never saved
    }

    void removeImage()
    {
        QObject owner;
        DocflowDocumentVO *d = DocflowDocumentVO::parseDocument(
            json(R"({"images":[{"page_num":1},{"page_num":2},{"page_num":3}]})"), &owner);
        // Index 1 removes page 2; index 7 is past the end and changes nothing. Pages 1 and 3
        // remain, so page 3 moves up to index 1.
        d->removeImageAt(1);
        d->removeImageAt(7);
        QCOMPARE(d->images().toArray().size(), 2);
        QCOMPARE(d->images().toArray().at(1).toMap().value(QStringLiteral("page_num")).toInteger(), 3);
    }

    // An array in place of an object still yields a record, with the default id and array lists,
    // so callers get no null to handle.
    void notAnObject()
    {
        QObject owner;
        DocflowDocumentVO *d = DocflowDocumentVO::parseDocument(json("[1,2]"), &owner);
        QCOMPARE(d->id(), QStringLiteral(""));
        QVERIFY(d->images().isArray());
    }
};

LW_TEST_MAIN(TestDocflowDocumentVO)
#include "tst_docflowdocumentvo.moc"
