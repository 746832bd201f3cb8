/*
 * Exercises the row item MultiFieldsItemRenderer: where its label, value columns, message and
 * decorator stand, which texts and colours its columns take from the row data, and which
 * background and separators it shows. Many tests build a plain row in C++ and ask it for its
 * figures; where JavaScript functions or laid-out child items matter, the row is created from QML.
 * The density is a process-wide setting that init and cleanup set and release around each test, so
 * the bare insets 20 and 46, together 66, hold at 320 dpi and ratio 1 unless a test sets its own
 * override.
 */
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/components/MultiFieldsItemRenderer.h"
#include "brenlo/components/core/Density.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <cmath>

using ledgerwick::MultiFieldsItemRenderer;

class TestMultiFieldsItemRenderer : public QObject
{
    Q_OBJECT

private slots:
    // The row's figures are authored at 320 dpi: at that density one authored pixel is one item pixel.
    void init() { brenlo::Density::instance()->setOverride(320, 1.0); }
    // The density instance is shared by the whole process, so the override is released here and a
    // density set inside one test does not reach the next.
    void cleanup() { brenlo::Density::instance()->setOverride(0); }

    void geometryFollowsDensity_data()
    {
        // The scale is dpi / 320 / ratio, the size of one authored pixel in item pixels: 160 / 320
        // / 1, 320 / 320 / 2 and 480 / 320 / 3 are 0.5 alike.
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("scale");
        QTest::newRow("160 dpi") << 160 << 1.0 << 0.5;
        QTest::newRow("320 dpi, ratio 2") << 320 << 2.0 << 0.5;
        QTest::newRow("480 dpi, ratio 3") << 480 << 3.0 << 0.5;
        QTest::newRow("authoring density") << 320 << 1.0 << 1.0;
    }
    void geometryFollowsDensity()
    {
        QFETCH(int, dpi);
        QFETCH(double, ratio);
        QFETCH(double, scale);
        brenlo::Density::instance()->setOverride(dpi, ratio);
        MultiFieldsItemRenderer row;
        // One column gives a single line and the other a text with a break, because the two kinds
        // start at different heights.
        row.setFieldsLabelFunctions({[](const QVariant &) { return QStringLiteral("1"); },
            [](const QVariant &) { return QStringLiteral("2<br>3"); }});
        row.commitProperties();
        row.setSize({600, 80});
        QCOMPARE(row.property("PADDING_LEFT").toDouble(), 20 * scale);
        QCOMPARE(row.property("PADDING_RIGHT").toDouble(), 46 * scale);
        // A one-line value starts at 27 authored pixels and a two-line value at 8, which leaves
        // room for its second line. At scale 0.5 these become 13.5 and 4.
        QCOMPARE(row.fieldYs(), (QVariantList {27 * scale, 8 * scale}));
        // The insets shrink with the density but the label share does not: with two columns it
        // stays 600 / 2 = 300. At scale 0.5 a column is (600 - 33 - 300) / 2 = 133.5 wide, at
        // scale 1 it is 117.
        const double field = (600 - 66 * scale - 300) / 2;
        QCOMPARE(MultiFieldsItemRenderer::getFieldWidth(600, 2), field);
        QCOMPARE(row.fieldXs(), (QVariantList {20 * scale + 300, 20 * scale + 300 + field}));
        // The last column has to finish exactly at the right inset. At scale 0.5 it starts at
        // 443.5 and ends at 577, which is 600 - 23.
        QCOMPARE(row.fieldXs().at(1).toDouble() + row.fieldWidth(), 600 - 46 * scale);
    }

    void oneLineValueClearsTheSeparator_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("ratio");
        QTest::newRow("160 dpi") << 160 << 1.0;
        QTest::newRow("480 dpi, ratio 3") << 480 << 3.0;
    }
    void oneLineValueClearsTheSeparator()
    {
        QFETCH(int, dpi);
        QFETCH(double, ratio);
        brenlo::Density::instance()->setOverride(dpi, ratio);
        lwtest::QmlTestWindow w;
        auto *row = w.create<MultiFieldsItemRenderer>(
            "LU.MultiFieldsItemRenderer { width: 400; labelField: 'name'; rowData: ({ name: 'Store 1' });"
            " fieldsLabelFunctions: [(d) => '1,234'] }");
        QVERIFY(row);
        // The value's item is found among the row's direct children by the text it shows. If no
        // child shows that text the pointer stays null and the check after the loop stops the
        // test.
        QQuickItem *value = nullptr;
        for (QQuickItem *child : row->childItems())
            if (child->property("text").toString() == QLatin1String("1,234"))
                value = child;
        QVERIFY(value);
        // One pixel at the bottom is left to the separator line, so the value may reach down to
        // height - 1 and no further.
        QVERIFY2(value->y() + value->height() <= row->height() - 1,
            qPrintable(QStringLiteral("value ends at %1 in a row %2 high")
                           .arg(value->y() + value->height())
                           .arg(row->height())));
        // The chevron stands in the right inset, clear of the last value.
        auto *chevron = row->findChild<QQuickItem *>(QStringLiteral("decoratorDisplay"));
        QVERIFY(chevron && chevron->isVisible());
        QVERIFY2(chevron->x() >= value->x() + value->width(),
            qPrintable(
                QStringLiteral("chevron at %1, value ends at %2").arg(chevron->x()).arg(value->x() + value->width())));
        // Standing right of the value is not enough, since a chevron pushed out beyond the row's
        // edge would pass the check before this one.
        QVERIFY(chevron->x() < row->width());
    }

    void columnArithmetic_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("labelWidth");
        QTest::addColumn<double>("label");
        QTest::addColumn<double>("field");
        // NaN as the label width means that none is given; the field width then uses the computed
        // share, as in (600 - 66 - 200) / 3 = 111.33.
        const double nan = std::nan("");
        QTest::newRow("600 in 3") << 600.0 << 3 << nan << 200.0 << (600.0 - 66 - 200) / 3;
        // getLabelWidth is not told of the explicit width and still answers 600 / 2 = 300, while
        // the field width uses the 100: (600 - 66 - 100) / 2 = 217.
        QTest::newRow("600 in 2 with a 100 label") << 600.0 << 2 << 100.0 << 300.0 << 217.0;
        QTest::newRow("no columns divides by 1") << 600.0 << 0 << nan << 600.0 << nan;
        // With one column the label share is the full 320, so the field comes to 320 - 66 - 320 =
        // -66. The result is not clamped to zero.
        QTest::newRow("320 in 1") << 320.0 << 1 << nan << 320.0 << -66.0;
    }
    void columnArithmetic()
    {
        QFETCH(double, width);
        QFETCH(int, columns);
        QFETCH(double, labelWidth);
        QFETCH(double, label);
        QFETCH(double, field);
        QCOMPARE(MultiFieldsItemRenderer::getLabelWidth(width, columns), label);
        // The zero-column row has no field width to compare, so it is skipped. The others are
        // compared within 1e-9 because thirds have no exact binary form.
        if (columns > 0)
            QVERIFY(qAbs(MultiFieldsItemRenderer::getFieldWidth(width, columns, labelWidth) - field) < 1e-9);
    }

    void columnsEndAtTheRightInset()
    {
        MultiFieldsItemRenderer row;
        row.setFieldsLabelFunctions(
            {[](const QVariant &) { return QStringLiteral("1"); }, [](const QVariant &) { return QStringLiteral("2"); },
                [](const QVariant &) { return QStringLiteral("3"); }});
        row.setSize({600, 80});
        const QVariantList xs = row.fieldXs();
        QCOMPARE(xs.size(), 3);
        // The left inset of 20 and the label share of 600 / 3 = 200 give 220. Each column is (600
        // - 66 - 200) / 3 = 111.333 wide, so the last one starts at 442.667 and ends at 554, which
        // is 600 - 46.
        QCOMPARE(xs.at(0).toDouble(), 220.0);
        QVERIFY(qAbs(xs.at(1).toDouble() - 331.3333333) < 1e-6);
        QVERIFY(qAbs(xs.at(2).toDouble() - 442.6666667) < 1e-6);
        QVERIFY(qAbs(xs.at(2).toDouble() + row.fieldWidth() - 554) < 1e-9);

        // The explicit width replaces the computed share in positions and widths alike, also after
        // the row has already been measured once: the first column moves to 20 + 100 = 120.
        row.setExplicitLabelWidth(100);
        QCOMPARE(row.fieldXs().at(0).toDouble(), 120.0);
        QVERIFY(qAbs(row.fieldWidth() - (600.0 - 66 - 100) / 3) < 1e-9);
    }

    void negativeFigures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("negative");
        QTest::newRow("brackets") << "(1,234)" << true;
        QTest::newRow("minus sign") << "-1,234" << true;
        QTest::newRow("money with minus") << "-$12.50" << true;
        QTest::newRow("trailing minus") << "7-" << true;
        QTest::newRow("positive") << "1,234" << false;
        QTest::newRow("positive money") << "$1,234.00" << false;
        QTest::newRow("percent") << "-5%" << true;
        // Brackets alone do not make a figure negative; its digits must amount to something other
        // than zero.
        QTest::newRow("bracketed zero") << "(0.00)" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no figure") << "n/a" << false;
        // Markup has to be looked through: the digits of the colour attribute are not part of the
        // figure, and the bracket is not the first character of the string.
        QTest::newRow("styled") << "<font color='#ff0000'><b>(12)</b></font>" << true;
        // The first line decides. The bracketed second line does not turn this value negative, and
        // in the next row a plain second line does not turn it positive.
        QTest::newRow("year before under a positive figure") << "1,234<br>(567)" << false;
        QTest::newRow("year before under a negative figure") << "-1,234<br>567" << true;
    }
    void negativeFigures()
    {
        QFETCH(QString, text);
        QFETCH(bool, negative);
        QCOMPARE(MultiFieldsItemRenderer::isNegativeFigure(text), negative);
    }

    void columnsFromFunctions()
    {
        MultiFieldsItemRenderer row;
        int calls = 0;
        row.setColorizeValues({true, false, 1});
        row.setFieldsLabelFunctions({
            [](const QVariant &d) { return d.toMap().value("a").toString(); },
            [](const QVariant &d) { return d.toMap().value("b").toString(); },
            [&calls](const QVariant &d) -> QString {
                // The call count keeps the first evaluation from throwing, so there is an earlier
                // text to fall back on. The row has to catch the exception column by column, or
                // the other two would not be updated.
                if (++calls > 1 && d.toMap().value("fail").toBool())
                    throw std::runtime_error("bad row");
                return QStringLiteral("-3<br>4");
            },
        });
        row.setRowData(QVariantMap {{"a", "(1,234)"}, {"b", "-5"}});
        QCOMPARE(row.fieldTexts(), (QStringList {"(1,234)", "-5", "-3<br>4"}));
        // Only a flag that is exactly true colours; a truthy non-Boolean does not.
        QCOMPARE(row.fieldStyles(), (QStringList {"red", "black", "black"}));
        // The start height follows the line break in the text: "-3<br>4" starts at 8, the two
        // single lines at 27.
        QCOMPARE(row.fieldYs(), (QVariantList {27.0, 27.0, 8.0}));

        row.setRowData(QVariantMap {{"a", "1,234"}, {"b", "2"}, {"fail", true}});
        // The failing column keeps its previous text; the others go on.
        QCOMPARE(row.fieldTexts(), (QStringList {"1,234", "2", "-3<br>4"}));
        // A coloured figure that is not negative is green, and the colour is worked out afresh for
        // each row: "(1,234)" made this same column red.
        QCOMPARE(row.fieldStyles().at(0), QStringLiteral("green"));

        row.setColorizeValues({true, true, true});
        row.setRowData(QVariantMap {{"a", "-1,234"}, {"b", "(2)"}});
        QCOMPARE(row.fieldStyles(), (QStringList {"red", "red", "red"}));
    }

    void columnCountIsFixedByTheFirstFunctions()
    {
        MultiFieldsItemRenderer row;
        row.setFieldsLabelFunctions({[](const QVariant &) { return QStringLiteral("a"); },
            [](const QVariant &) { return QStringLiteral("b"); }});
        // A shorter list replaces the functions it covers. Column 0 turns to "A" and column 1
        // keeps showing "b".
        row.setFieldsLabelFunctions({[](const QVariant &) { return QStringLiteral("A"); }});
        QCOMPARE(row.fieldTexts(), (QStringList {"A", "b"}));
        // A longer list adds no column, so the third function has nothing to fill and its "3" does
        // not appear.
        row.setFieldsLabelFunctions(
            {[](const QVariant &) { return QStringLiteral("1"); }, [](const QVariant &) { return QStringLiteral("2"); },
                [](const QVariant &) { return QStringLiteral("3"); }});
        QCOMPARE(row.fieldTexts(), (QStringList {"1", "2"}));
    }

    void qmlFunctions()
    {
        // The engine is declared before the created object, so the object is destroyed first; a
        // QML object must not outlive its engine.
        QQmlEngine engine;
        QQmlComponent c(&engine);
        c.setData("import Ledgerwick\nMultiFieldsItemRenderer {\n"
                  " labelField: 'name'\n"
                  " fieldsLabelFunctions: [function(d) { return d.v }, function(d) { return null },"
                  "                        function(d) { throw new Error('x') }]\n"
                  " showDecoratorFunction: function(d) { return d.v === '(3)' }\n"
                  " colorizeValues: [true]\n"
                  " rowData: ({ name: 'Fuel', v: '(3)' })\n}",
            QUrl());
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        auto *row = qobject_cast<MultiFieldsItemRenderer *>(o.get());
        QCOMPARE(row->label(), QStringLiteral("Fuel"));
        // A null result gives an empty text. The column whose function throws keeps the text it
        // had, which is empty as well on its first row.
        QCOMPARE(row->fieldTexts(), (QStringList {"(3)", "", ""}));
        QCOMPARE(row->fieldStyles().at(0), QStringLiteral("red"));
        QVERIFY(row->decoratorVisible());
        row->setRowData(QVariantMap {{"name", "Store"}, {"v", "4"}});
        QVERIFY(!row->decoratorVisible());
        QCOMPARE(row->fieldStyles().at(0), QStringLiteral("green"));
    }

    void decoratorWithoutFunctionShows()
    {
        MultiFieldsItemRenderer row;
        row.setRowData(QVariantMap {});
        QVERIFY(row.decoratorVisible());
    }

    void background_data()
    {
        // The states overlap, so the stronger one has to win: pressed over selected in the first
        // row, selected over hovered in the second. The alternating colours apply when no state is
        // set.
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("top");
        QTest::newRow("pressed") << true << true << false << 1 << "down" << false;
        QTest::newRow("selected") << false << true << true << 1 << "selection" << false;
        QTest::newRow("hovered") << false << false << true << 1 << "over" << true;
        // The colour is picked by the index modulo the list size: 2 % 2 = 0 gives "even" and 3 % 2
        // = 1 gives "odd".
        QTest::newRow("even row") << false << false << false << 2 << "even" << true;
        QTest::newRow("odd row") << false << false << false << 3 << "odd" << true;
        QTest::newRow("first row") << false << false << false << 0 << "even" << false;
    }
    void background()
    {
        QFETCH(bool, pressed);
        QFETCH(bool, selected);
        QFETCH(bool, hovered);
        QFETCH(int, index);
        QFETCH(QString, colour);
        QFETCH(bool, top);
        MultiFieldsItemRenderer row;
        // The row hands these values through as they were set, so plain words will do and show
        // which property was used.
        row.setProperty("downColor", "down");
        row.setProperty("selectionColor", "selection");
        row.setProperty("rollOverColor", "over");
        row.setProperty("alternatingItemColors", QVariantList {"even", "odd"});
        row.setPressed(pressed);
        row.setSelected(selected);
        row.setHovered(hovered);
        row.setItemIndex(index);
        QCOMPARE(row.backgroundColor().toString(), colour);
        QVERIFY(row.opaqueBackground());
        QCOMPARE(row.topSeparatorVisible(), top);
    }

    // A row that its list is taking out (index -1) has no alternating colour, and does not crash.
    void rowBeingRemoved()
    {
        MultiFieldsItemRenderer row;
        row.setProperty("alternatingItemColors", QVariantList {"even", "odd"});
        // In C++ -1 % 2 is -1, so the remainder cannot serve as a list position here.
        row.setItemIndex(-1);
        QVERIFY(!row.backgroundColor().isValid());
    }

    void noColourIsNotOpaque()
    {
        MultiFieldsItemRenderer row;
        QVERIFY(!row.backgroundColor().isValid());
        QVERIFY(!row.opaqueBackground());
        row.setProperty("alternatingItemColors", "white");
        // An opaque background takes both a colour and this flag; switching the flag off leaves
        // the colour itself in place.
        row.setProperty("useOpaqueBackground", false);
        QCOMPARE(row.backgroundColor().toString(), QStringLiteral("white"));
        QVERIFY(!row.opaqueBackground());
        QVERIFY(row.bottomSeparatorVisible());
        row.setLastRow(true);
        QVERIFY(!row.bottomSeparatorVisible());
    }

    void verticalPlacement_data()
    {
        QTest::addColumn<QString>("align");
        QTest::addColumn<double>("top");
        // Row 100 high, insets 10 and 10: inner 80; label 20 + message 15 + gap 5 = 40.
        QTest::newRow("top") << "top" << 10.0;
        QTest::newRow("middle") << "middle" << 30.0;
        QTest::newRow("bottom") << "bottom" << 50.0;
    }
    void verticalPlacement()
    {
        QFETCH(QString, align);
        QFETCH(double, top);
        QQmlEngine engine;
        QQmlComponent c(&engine);
        c.setData("import Ledgerwick\nMultiFieldsItemRenderer { labelField: 'n'; rowData: ({ n: 'Name' })\n"
                  " messageFunction: function(d) { return 'note' }\n}",
            QUrl());
        std::unique_ptr<QObject> o(c.create());
        auto *row = qobject_cast<MultiFieldsItemRenderer *>(o.get());
        QVERIFY(row);
        row->setSize({300, 100});
        row->setProperty("paddingTop", 10);
        row->setProperty("paddingBottom", 10);
        row->setProperty("paddingRight", 12);
        row->setProperty("verticalGap", 5);
        row->setProperty("verticalAlign", align);
        // The text heights are passed in, so no font takes part. Top is 10, middle 10 + (80 - 40)
        // / 2 = 30 and bottom 10 + 80 - 40 = 50; the message follows 20 + 5 = 25 lower.
        QCOMPARE(row->labelTop(20, 15), top);
        QCOMPARE(row->messageTop(20, 15), top + 25);
        // 10 + 20 + 5 + 15 + 10 = 60; the actual height of 100 does not enter into it.
        QCOMPARE(row->preferredHeight(20, 15), 60.0);
        QCOMPARE(row->decoratorY(31), 35.0); // round(0.5 x 49) + 10, halves upward
        QCOMPARE(row->decoratorX(24), 264.0);
        // With no columns the label share is 300 / 1. The left padding is still 20 because the
        // test sets only the other three.
        QCOMPARE(row->preferredWidth(), 300.0 + 20 + 12);
    }

    void richText()
    {
        QCOMPARE(MultiFieldsItemRenderer::toRichText("1\n2"), QStringLiteral("1<br/>2"));
        // A numeric font size is authored pixels: Qt would take 26 as an HTML size step.
        const QString px = QString::number(std::round(brenlo::Density::instance()->px(26)));
        // The size attribute is taken out and a pixel size is appended to the tag as a style,
        // while the colour stays where it was.
        QCOMPARE(MultiFieldsItemRenderer::toRichText("1\n<font color=\"#BBBBBB\" size=\"26\">2</font>"),
            "1<br/><font color=\"#BBBBBB\" style=\"font-size:" + px + "px\">2</font>");
        // Tag and attribute names match in either case and the quotes are optional, but "size=26"
        // outside a tag is ordinary text and must stay.
        QCOMPARE(MultiFieldsItemRenderer::toRichText("<FONT SIZE=26>a</FONT> size=26"),
            "<FONT style=\"font-size:" + px + "px\">a</FONT> size=26");
        // A signed size is a relative HTML step and not a pixel figure, so it passes through
        // unchanged.
        QCOMPARE(MultiFieldsItemRenderer::toRichText("<font size=\"+1\">a</font>"),
            QStringLiteral("<font size=\"+1\">a</font>"));
        QVERIFY(MultiFieldsItemRenderer::hasLineBreak("1<BR/>2"));
        QVERIFY(!MultiFieldsItemRenderer::hasLineBreak("<b>1</b>"));
    }
};

LW_TEST_MAIN(TestMultiFieldsItemRenderer)
#include "tst_multifieldsitemrenderer.moc"
