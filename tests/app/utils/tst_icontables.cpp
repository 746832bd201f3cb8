// The glyph tables and the palette: exact texts, and every glyph drawn by its embedded face.
#include "TestSupport.h"
#include "app/utils/AwesomeIcon.h"
#include "app/utils/Fonts.h"
#include "app/utils/MaterialIcon.h"
#include "app/utils/Palette.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QSet>

using namespace ledgerwick;

class TestIconTables : public QObject
{
    Q_OBJECT
private:
    // Matches by the end of the path, so the caller need not know the folder. With no match it
    // returns an empty string, which checkFace reports as a missing face.
    static QString fontFile(const QString &name)
    {
        for (const QString &f : Fonts::files()) {
            if (f.endsWith(name))
                return f;
        }
        return {};
    }

    // Checks a table against the font in two ways: the raw file must contain each glyph, and so
    // must the font that Qt finds under the family name. A failed check leaves this helper alone,
    // so the caller's next table is still examined.
    template<class Table> static void checkFace(const Table &table, const QString &file, const QString &family)
    {
        QVERIFY2(!file.isEmpty(), "the face is not in the resources");
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Loads the face from its bytes and past the font database, so another installed font
        // cannot answer in its place.
        const QRawFont raw(f.readAll(), 24);
        QVERIFY(raw.isValid());
        QCOMPARE(raw.familyName(), family);
        // The family as the app asks for it must resolve to the embedded face, not to another
        // installed face of the same name with fewer glyphs.
        const QFontMetricsF metrics(QFont(family, 24));
        for (const auto &[name, cp] : table) {
            // QChar holds 16 bits, which is enough as long as the table's code points stay below
            // 0x10000. The name is passed as the message, so a failure says which glyph is
            // missing.
            QVERIFY2(raw.supportsCharacter(QChar(cp)), name);
            QVERIFY2(metrics.inFontUcs4(cp), name);
        }
    }

private slots:
    // Registers the embedded faces before the tests ask for them by family name.
    void initTestCase() { QVERIFY(Fonts::install()); }

    void glyphTexts()
    {
        QSet<char16_t> seen;
        for (const auto &[name, cp] : materialicon::table) {
            // Two names for one code point would most likely be a copying slip, so duplicates fail
            // with the second name.
            QVERIFY2(!seen.contains(cp), name);
            seen.insert(cp);
            QVERIFY(cp >= 0xF004 && cp <= 0xFEC7);
        }
        // The sizes are pinned, so adding or removing a glyph means changing these numbers as
        // well.
        QCOMPARE(materialicon::table.size(), size_t(77));
        QCOMPARE(awesomeicon::table.size(), size_t(10));
        const QList<QString> texts = {materialicon::SEARCH, materialicon::UNDO, materialicon::PROGRESS_CHECK,
            awesomeicon::SETTINGS, awesomeicon::HISTORY};
        for (const QString &t : texts) {
            // Each text is the glyph and one blank. Code that needs the bare glyph takes the first
            // character.
            QCOMPARE(t.size(), 2);
            QCOMPARE(t.at(1), QChar(u' '));
        }
        QCOMPARE(materialicon::PLUS, QString::fromUtf16(u"\uF415 "));
        QCOMPARE(awesomeicon::PLUS, QString::fromUtf16(u"\uF067 "));
        // The same name has another code point in each face, so a text from one table must be
        // shown with that table's font.
        QVERIFY(materialicon::PLUS != awesomeicon::PLUS);
        QCOMPARE(materialicon::MENU.at(0).unicode(), char16_t(0xF35C));
    }

    // Code points that normalisation would rewrite stay as they are when stored, compared and shown.
    void codePointsAbovePrivateUse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("codePoint");
        // The private use area ends at 0xF8FF. The code points here lie beyond it, where Unicode
        // has assigned characters with compatibility mappings.
        QTest::newRow("PROGRESS_CHECK") << materialicon::PROGRESS_CHECK << 0xF994;
        QTest::newRow("DASHBOARD_OUTLINE") << materialicon::DASHBOARD_OUTLINE << 0xFA1C;
        QTest::newRow("ACCOUNT_CIRCLE_OUTLINE") << materialicon::ACCOUNT_CIRCLE_OUTLINE << 0xFB31;
        QTest::newRow("CASH_REGISTER") << materialicon::CASH_REGISTER << 0xFCD0;
        QTest::newRow("FILE_DOCUMENT_BOX_PLUS") << materialicon::FILE_DOCUMENT_BOX_PLUS << 0xFEC7;
    }
    void codePointsAbovePrivateUse()
    {
        QFETCH(QString, text);
        QFETCH(int, codePoint);
        QCOMPARE(text.size(), 2);
        QCOMPARE(int(text.at(0).unicode()), codePoint);
        // what normalisation would do, to show the texts are not normalised
        QVERIFY(text.normalized(QString::NormalizationForm_KC) != text);
        const QVariant stored = text;
        QCOMPARE(stored.toString(), text);
        // The row's name doubles as the property name, so a new row has to be named exactly like
        // its property in MaterialIconTable.
        QCOMPARE(MaterialIconTable().property(QTest::currentDataTag()).toString(), text);
    }

    void everyGlyphIsInItsFace()
    {
        checkFace(materialicon::table, fontFile(QStringLiteral("materialdesignicons-webfont.ttf")),
            QString::fromLatin1(Fonts::MATERIAL_ICONS));
        checkFace(awesomeicon::table, fontFile(QStringLiteral("fontawesome-webfont.ttf")),
            QString::fromLatin1(Fonts::AWESOME_ICONS));
    }

    void textFaces()
    {
        // two text families, each with a normal and a bold face
        QStringList names;
        // Keeps the part after the last slash, so that the names below are compared as whole file
        // names.
        for (const QString &f : Fonts::files())
            names.append(f.section(u'/', -1));
        for (const char *n :
            {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "RobotoCondensed-Regular.ttf", "RobotoCondensed-Bold.ttf"})
            QVERIFY2(names.contains(QString::fromLatin1(n)), n);
        // QFontInfo tells which family is really used, whereas QFont would just repeat the one
        // asked for. A substitute font therefore shows up here.
        QCOMPARE(QFontInfo(QFont(QString::fromLatin1(Fonts::TEXT))).family(), QString::fromLatin1(Fonts::TEXT));
        QCOMPARE(
            QFontInfo(QFont(QString::fromLatin1(Fonts::CONDENSED))).family(), QString::fromLatin1(Fonts::CONDENSED));
    }

    void paletteValues()
    {
        QCOMPARE(palette::table.size(), size_t(13));
        // The palette's black is a dark grey, not 0x000000; the QML side must give the same three
        // parts, 0x57, 0x58 and 0x5F.
        QCOMPARE(palette::black, 0x57585Fu);
        QCOMPARE(palette::white, 0xFFFFFFu);
        QCOMPARE(palette::grayline, 0xD5D5D5u);
        PaletteTable qml;
        QCOMPARE(qml.property("black").value<QColor>(), QColor(0x57, 0x58, 0x5F));
        QCOMPARE(qml.rgb().value(QStringLiteral("red")).toUInt(), 0xDE1D2Eu);
        // QColor keeps alpha as an integer, so 0.5 does not come back exactly and is compared with
        // a small tolerance.
        QVERIFY(qAbs(palette::color(palette::black, 0.5).alphaF() - 0.5f) < 0.01f);
    }
};

LW_TEST_MAIN(TestIconTables)
#include "tst_icontables.moc"
