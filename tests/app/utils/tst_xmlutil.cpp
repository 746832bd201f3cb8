/*
 * Checks the escaping of text for use inside an XML element, first against fixed results and then
 * by reading it back with Qt's XML reader. The ends are trimmed, and &, < and > become entities,
 * while quotes and apostrophes stay as they are. The result therefore suits element content, not
 * attribute values.
 */
#include "TestSupport.h"
#include "app/utils/XMLUtil.h"

using ledgerwick::XMLUtil;

class TestXMLUtil : public QObject
{
    Q_OBJECT
private slots:
    void escape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("markup and quotes") << "a < b & \"c\""
                                           << "a &lt; b &amp; \"c\"";
        QTest::newRow("greater and apostrophe") << "x > 'y'"
                                                << "x &gt; 'y'";
        // Text is always taken as raw, so escaping twice changes it: the & of an entity is escaped
        // once more.
        QTest::newRow("existing entity escaped again") << "&amp;"
                                                       << "&amp;amp;";
        QTest::newRow("blanks only") << "   \t\n "
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("null") << QString() << "";
        QTest::newRow("ends trimmed, inside kept") << "  <a>  b\n"
                                                   << "&lt;a&gt;  b";
        QTest::newRow("non-ASCII kept") << "Crème & Brûlée — №5"
                                        << "Crème &amp; Brûlée — №5";
        // Only the line break at the end goes; the one after the declaration is inside the text
        // and stays.
        QTest::newRow("document with declaration") << "<?xml version=\"1.0\"?>\n<r a='1'>&</r>\n"
                                                   << "&lt;?xml version=\"1.0\"?&gt;\n&lt;r a='1'&gt;&amp;&lt;/r&gt;";
    }
    void escape()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(XMLUtil::xmlEscape(text), expected);
    }

    // The escaped text must read back as the trimmed original inside an element.
    void roundTripThroughReader()
    {
        // No blanks at the ends, because xmlEscape() would trim them and the comparison with the
        // original would fail.
        const QString original = QStringLiteral("<Invoice No=\"7\">A&B 'x' > y</Invoice>");
        const QString xml = "<v>" + XMLUtil::xmlEscape(original) + "</v>";
        QXmlStreamReader reader(xml);
        // The reader has to stand on the v element before its text can be read.
        QVERIFY(reader.readNextStartElement());
        // readElementText() reports an error on a child element by default, so a < left unescaped
        // would show up here.
        QCOMPARE(reader.readElementText(), original);
        QVERIFY(!reader.hasError());
    }
};

LW_TEST_MAIN(TestXMLUtil)
#include "tst_xmlutil.moc"
