/*
 * Gives each icon a text that C++ reads as a constant and QML reads as a property of the
 * MaterialIcon singleton. glyph() builds the constants during static initialisation, and the
 * getters hand QML copies of them. The table repeats names and code points as compile-time data
 * and does not feed the constants. No check ties these places together, so a new icon needs a
 * constant, a table row with a larger array size, a Q_PROPERTY and a getter, all under one name.
 * The texts show as icons only when drawn in the icon family.
 */
#pragma once

// Keep the constants, `table` and the QML properties in step.
#include "app/utils/Glyph.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <utility>

/** Glyph texts of the embedded material-design icon face (family Fonts::MATERIAL_ICONS). */
namespace ledgerwick::materialicon {

// clang-format off
inline const QString SEARCH = glyph(0xF349);
// The text is two UTF-16 units, 0xF072 and the space 0x0020, so its length is 2 and it does not
// equal the bare code point.
inline const QString BARCODE_SCAN = glyph(0xF072);
// QString::fromUtf16() cannot run at compile time, so these constants are filled during static
// initialisation. Another static object can rely on them in its own initialiser only if its file
// includes this header above it.
inline const QString PLUS_CIRCLE_OUTLINE = glyph(0xF419);
// glyph() takes one char16_t, so a code point must not exceed 0xFFFF: 0xF0415 would be cut to
// 0x0415.
inline const QString PLUS = glyph(0xF415);
// With inline, the files that include this header share one object per name; a plain const would
// give each of them its own copy to build at start.
inline const QString CONTENT_SAVE = glyph(0xF193);
inline const QString CAMERA = glyph(0xF100);
inline const QString FOLDER_IMAGE = glyph(0xF24F);
inline const QString IMAGE = glyph(0xF2E9);
// Still in the private use area, which ends at 0xF8FF. Up to there Unicode assigns no character
// and no decomposition, so normalisation leaves the text alone and only a font gives it a meaning.
inline const QString IMAGE_PLUS = glyph(0xF87B);
inline const QString CLOSE = glyph(0xF156);
inline const QString REFRESH = glyph(0xF450);
inline const QString SHARE = glyph(0xF496);
inline const QString PHONE = glyph(0xF3F2);
inline const QString EMAIL = glyph(0xF1EE);
// One below MAP_MARKER, 0xF34D against 0xF34E: a slip in the last digit still compiles and shows
// the other icon.
inline const QString MAP = glyph(0xF34D);
inline const QString MAP_MARKER = glyph(0xF34E);
inline const QString LINK = glyph(0xF337);
inline const QString HISTORY = glyph(0xF2DA);
inline const QString MENU = glyph(0xF35C);
// Lies above 0xF8FF, among the CJK compatibility ideographs, and has a canonical decomposition.
// Any normalisation, NFC included, would replace it with an ordinary ideograph and lose the icon.
inline const QString DASHBOARD_OUTLINE = glyph(0xFA1C);
inline const QString FORMAT_LIST_BULLETED = glyph(0xF279);
inline const QString ACCOUNT = glyph(0xF004);
inline const QString LOGOUT = glyph(0xF343);
inline const QString CAMERA_IMAGE = glyph(0xF8CB);
// In Unicode this is a Hebrew presentation form. Normalisation would split it into a letter and a
// mark, and text layout treats it as right-to-left, which matters where it shares a label with
// other words.
inline const QString ACCOUNT_CIRCLE_OUTLINE = glyph(0xFB31);
inline const QString EARTH = glyph(0xF1E7);
// One of the Arabic presentation forms. NFC and NFD leave it alone, but NFKC and NFKD would turn
// it into plain letters; it is a right-to-left character too.
inline const QString BALLOT_RECOUNT_OUTLINE = glyph(0xFC16);
inline const QString CHECK = glyph(0xF12C);
inline const QString CLOUD_UPLOAD = glyph(0xF167);
inline const QString PRINTER = glyph(0xF42A);
// The name ends in D, unlike the names in OUTLINE; the table, the property and the getter spell it
// the same way.
inline const QString TAG_TEXT_OUTLINED = glyph(0xF4FD);
inline const QString STORE = glyph(0xF4DC);
// Also an Arabic presentation form, so a text font that covers Arabic can draw it as a real
// letter. An item that forgets the icon family may therefore show a letter and not an empty box.
inline const QString FILE_DOCUMENT_BOX_PLUS = glyph(0xFEC7);
inline const QString FILTER_OUTLINE = glyph(0xF233);
// The single chevrons run 0xF140 down, 0xF141 left, 0xF142 right and 0xF143 up, which is not their
// order here, so a direction cannot be derived by counting on from this one.
inline const QString CHEVRON_RIGHT = glyph(0xF142);
inline const QString CHEVRON_DOWN = glyph(0xF140);
inline const QString CHEVRON_LEFT = glyph(0xF141);
inline const QString CHEVRON_UP = glyph(0xF143);
inline const QString ARROW_LEFT = glyph(0xF04D);
inline const QString MENU_DOWN = glyph(0xF35D);
// A CJK compatibility ideograph like DASHBOARD_OUTLINE, changed by normalisation, although its
// neighbour MENU_DOWN at 0xF35D is a private code point and would pass unchanged.
inline const QString MENU_SWAP = glyph(0xFA63);
inline const QString CALENDAR = glyph(0xF0ED);
inline const QString CALENDAR_MULTIPLE = glyph(0xF0F1);
inline const QString TAG = glyph(0xF4F9);
inline const QString RECEIPT = glyph(0xF449);
inline const QString CHECK_CIRCLE = glyph(0xF5E0);
// Another CJK compatibility ideograph. Keep it written as a number: pasted as a character, it
// could be replaced by any tool that normalises source text.
inline const QString PROGRESS_CHECK = glyph(0xF994);
inline const QString MESSAGE = glyph(0xF361);
inline const QString MESSAGE_OUTLINE = glyph(0xF365);
// A right-to-left character. Where the paragraph direction is taken from the text itself, this
// text runs from right to left and its space stands to the left of the icon.
inline const QString CHART_AREASPLINE_VARIANT = glyph(0xFEAE);
inline const QString VIEW_LIST = glyph(0xF572);
inline const QString EYE_OUTLINE = glyph(0xF6CF);
inline const QString EYE_OFF_OUTLINE = glyph(0xF6D0);
inline const QString PLAY = glyph(0xF40A);
inline const QString PAUSE = glyph(0xF3E4);
inline const QString CHEVRON_DOUBLE_RIGHT = glyph(0xF13E);
inline const QString CCTV = glyph(0xF7AD);
// Its counterpart CLOSE_NETWORK is a private code point, which counts as left-to-right, while
// 0xFC2F counts as right-to-left. A label that swaps one for the other can therefore change its
// order or alignment.
inline const QString CHECK_NETWORK = glyph(0xFC2F);
inline const QString CLOSE_NETWORK = glyph(0xF15B);
inline const QString CASH_REGISTER = glyph(0xFCD0);
inline const QString UNFOLD_MORE_HORIZONTAL = glyph(0xF54F);
inline const QString SYNC = glyph(0xF4E6);
inline const QString FILE_PDF = glyph(0xF225);
inline const QString TRUCK_FAST = glyph(0xF787);
// An Arabic presentation form, with the same direction and NFKC effects as BALLOT_RECOUNT_OUTLINE;
// CASH_REGISTER at 0xFCD0 is another.
inline const QString PENCIL_OUTLINE = glyph(0xFC92);
inline const QString HELP_CIRCLE_OUTLINE = glyph(0xF625);
inline const QString OPEN_IN_APP = glyph(0xF3CB);
inline const QString GESTURE_SWIPE_LEFT = glyph(0xF73D);
inline const QString GESTURE_SWIPE_RIGHT = glyph(0xF73E);
inline const QString GESTURE_SWIPE_UP = glyph(0xF73F);
inline const QString CLOCK_OUTLINE = glyph(0xF150);
inline const QString MONITOR = glyph(0xF379);
inline const QString CAMCORDER = glyph(0xF0FC);
inline const QString EYE = glyph(0xF208);
inline const QString FILE_MULTIPLE = glyph(0xF222);
// One of the five constants with a canonical decomposition; the others are DASHBOARD_OUTLINE,
// ACCOUNT_CIRCLE_OUTLINE, MENU_SWAP and PROGRESS_CHECK.
inline const QString FILE_DOCUMENT_BOX_MULTIPLE_OUTLINE = glyph(0xFAB7);
// The 77th constant, matching table[76]. The array size below is written out: a row too many does
// not compile, but a size raised without a row leaves a last entry with a null name and code 0.
inline const QString UNDO = glyph(0xF54C);
// clang-format on

/** Every glyph of the table: name and code point, in declaration order. */
inline constexpr std::array<std::pair<const char *, char16_t>, 77> table{{
    {"SEARCH", 0xF349},
    {"BARCODE_SCAN", 0xF072},
    {"PLUS_CIRCLE_OUTLINE", 0xF419},
    {"PLUS", 0xF415},
    {"CONTENT_SAVE", 0xF193},
    {"CAMERA", 0xF100},
    {"FOLDER_IMAGE", 0xF24F},
    {"IMAGE", 0xF2E9},
    {"IMAGE_PLUS", 0xF87B},
    {"CLOSE", 0xF156},
    {"REFRESH", 0xF450},
    {"SHARE", 0xF496},
    {"PHONE", 0xF3F2},
    {"EMAIL", 0xF1EE},
    {"MAP", 0xF34D},
    {"MAP_MARKER", 0xF34E},
    {"LINK", 0xF337},
    {"HISTORY", 0xF2DA},
    {"MENU", 0xF35C},
    {"DASHBOARD_OUTLINE", 0xFA1C},
    {"FORMAT_LIST_BULLETED", 0xF279},
    {"ACCOUNT", 0xF004},
    {"LOGOUT", 0xF343},
    {"CAMERA_IMAGE", 0xF8CB},
    {"ACCOUNT_CIRCLE_OUTLINE", 0xFB31},
    {"EARTH", 0xF1E7},
    {"BALLOT_RECOUNT_OUTLINE", 0xFC16},
    {"CHECK", 0xF12C},
    {"CLOUD_UPLOAD", 0xF167},
    {"PRINTER", 0xF42A},
    {"TAG_TEXT_OUTLINED", 0xF4FD},
    {"STORE", 0xF4DC},
    {"FILE_DOCUMENT_BOX_PLUS", 0xFEC7},
    {"FILTER_OUTLINE", 0xF233},
    {"CHEVRON_RIGHT", 0xF142},
    {"CHEVRON_DOWN", 0xF140},
    {"CHEVRON_LEFT", 0xF141},
    {"CHEVRON_UP", 0xF143},
    {"ARROW_LEFT", 0xF04D},
    {"MENU_DOWN", 0xF35D},
    {"MENU_SWAP", 0xFA63},
    {"CALENDAR", 0xF0ED},
    {"CALENDAR_MULTIPLE", 0xF0F1},
    {"TAG", 0xF4F9},
    {"RECEIPT", 0xF449},
    {"CHECK_CIRCLE", 0xF5E0},
    {"PROGRESS_CHECK", 0xF994},
    {"MESSAGE", 0xF361},
    {"MESSAGE_OUTLINE", 0xF365},
    {"CHART_AREASPLINE_VARIANT", 0xFEAE},
    {"VIEW_LIST", 0xF572},
    {"EYE_OUTLINE", 0xF6CF},
    {"EYE_OFF_OUTLINE", 0xF6D0},
    {"PLAY", 0xF40A},
    {"PAUSE", 0xF3E4},
    {"CHEVRON_DOUBLE_RIGHT", 0xF13E},
    {"CCTV", 0xF7AD},
    {"CHECK_NETWORK", 0xFC2F},
    {"CLOSE_NETWORK", 0xF15B},
    {"CASH_REGISTER", 0xFCD0},
    {"UNFOLD_MORE_HORIZONTAL", 0xF54F},
    {"SYNC", 0xF4E6},
    {"FILE_PDF", 0xF225},
    {"TRUCK_FAST", 0xF787},
    {"PENCIL_OUTLINE", 0xFC92},
    {"HELP_CIRCLE_OUTLINE", 0xF625},
    {"OPEN_IN_APP", 0xF3CB},
    {"GESTURE_SWIPE_LEFT", 0xF73D},
    {"GESTURE_SWIPE_RIGHT", 0xF73E},
    {"GESTURE_SWIPE_UP", 0xF73F},
    {"CLOCK_OUTLINE", 0xF150},
    {"MONITOR", 0xF379},
    {"CAMCORDER", 0xF0FC},
    {"EYE", 0xF208},
    {"FILE_MULTIPLE", 0xF222},
    {"FILE_DOCUMENT_BOX_MULTIPLE_OUTLINE", 0xFAB7},
    {"UNDO", 0xF54C},
}};

} // namespace ledgerwick::materialicon

namespace ledgerwick {

/** The materialicon glyph texts for QML: `MaterialIcon.NAME`. */
class MaterialIconTable : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MaterialIcon)
    QML_SINGLETON
    // clang-format off
    Q_PROPERTY(QString SEARCH READ get_SEARCH CONSTANT)
    Q_PROPERTY(QString BARCODE_SCAN READ get_BARCODE_SCAN CONSTANT)
    Q_PROPERTY(QString PLUS_CIRCLE_OUTLINE READ get_PLUS_CIRCLE_OUTLINE CONSTANT)
    Q_PROPERTY(QString PLUS READ get_PLUS CONSTANT)
    Q_PROPERTY(QString CONTENT_SAVE READ get_CONTENT_SAVE CONSTANT)
    Q_PROPERTY(QString CAMERA READ get_CAMERA CONSTANT)
    Q_PROPERTY(QString FOLDER_IMAGE READ get_FOLDER_IMAGE CONSTANT)
    Q_PROPERTY(QString IMAGE READ get_IMAGE CONSTANT)
    Q_PROPERTY(QString IMAGE_PLUS READ get_IMAGE_PLUS CONSTANT)
    Q_PROPERTY(QString CLOSE READ get_CLOSE CONSTANT)
    Q_PROPERTY(QString REFRESH READ get_REFRESH CONSTANT)
    Q_PROPERTY(QString SHARE READ get_SHARE CONSTANT)
    Q_PROPERTY(QString PHONE READ get_PHONE CONSTANT)
    Q_PROPERTY(QString EMAIL READ get_EMAIL CONSTANT)
    Q_PROPERTY(QString MAP READ get_MAP CONSTANT)
    Q_PROPERTY(QString MAP_MARKER READ get_MAP_MARKER CONSTANT)
    Q_PROPERTY(QString LINK READ get_LINK CONSTANT)
    Q_PROPERTY(QString HISTORY READ get_HISTORY CONSTANT)
    Q_PROPERTY(QString MENU READ get_MENU CONSTANT)
    Q_PROPERTY(QString DASHBOARD_OUTLINE READ get_DASHBOARD_OUTLINE CONSTANT)
    Q_PROPERTY(QString FORMAT_LIST_BULLETED READ get_FORMAT_LIST_BULLETED CONSTANT)
    Q_PROPERTY(QString ACCOUNT READ get_ACCOUNT CONSTANT)
    Q_PROPERTY(QString LOGOUT READ get_LOGOUT CONSTANT)
    Q_PROPERTY(QString CAMERA_IMAGE READ get_CAMERA_IMAGE CONSTANT)
    Q_PROPERTY(QString ACCOUNT_CIRCLE_OUTLINE READ get_ACCOUNT_CIRCLE_OUTLINE CONSTANT)
    Q_PROPERTY(QString EARTH READ get_EARTH CONSTANT)
    Q_PROPERTY(QString BALLOT_RECOUNT_OUTLINE READ get_BALLOT_RECOUNT_OUTLINE CONSTANT)
    Q_PROPERTY(QString CHECK READ get_CHECK CONSTANT)
    Q_PROPERTY(QString CLOUD_UPLOAD READ get_CLOUD_UPLOAD CONSTANT)
    Q_PROPERTY(QString PRINTER READ get_PRINTER CONSTANT)
    Q_PROPERTY(QString TAG_TEXT_OUTLINED READ get_TAG_TEXT_OUTLINED CONSTANT)
    Q_PROPERTY(QString STORE READ get_STORE CONSTANT)
    Q_PROPERTY(QString FILE_DOCUMENT_BOX_PLUS READ get_FILE_DOCUMENT_BOX_PLUS CONSTANT)
    Q_PROPERTY(QString FILTER_OUTLINE READ get_FILTER_OUTLINE CONSTANT)
    Q_PROPERTY(QString CHEVRON_RIGHT READ get_CHEVRON_RIGHT CONSTANT)
    Q_PROPERTY(QString CHEVRON_DOWN READ get_CHEVRON_DOWN CONSTANT)
    Q_PROPERTY(QString CHEVRON_LEFT READ get_CHEVRON_LEFT CONSTANT)
    Q_PROPERTY(QString CHEVRON_UP READ get_CHEVRON_UP CONSTANT)
    Q_PROPERTY(QString ARROW_LEFT READ get_ARROW_LEFT CONSTANT)
    Q_PROPERTY(QString MENU_DOWN READ get_MENU_DOWN CONSTANT)
    Q_PROPERTY(QString MENU_SWAP READ get_MENU_SWAP CONSTANT)
    Q_PROPERTY(QString CALENDAR READ get_CALENDAR CONSTANT)
    Q_PROPERTY(QString CALENDAR_MULTIPLE READ get_CALENDAR_MULTIPLE CONSTANT)
    Q_PROPERTY(QString TAG READ get_TAG CONSTANT)
    Q_PROPERTY(QString RECEIPT READ get_RECEIPT CONSTANT)
    Q_PROPERTY(QString CHECK_CIRCLE READ get_CHECK_CIRCLE CONSTANT)
    Q_PROPERTY(QString PROGRESS_CHECK READ get_PROGRESS_CHECK CONSTANT)
    Q_PROPERTY(QString MESSAGE READ get_MESSAGE CONSTANT)
    Q_PROPERTY(QString MESSAGE_OUTLINE READ get_MESSAGE_OUTLINE CONSTANT)
    Q_PROPERTY(QString CHART_AREASPLINE_VARIANT READ get_CHART_AREASPLINE_VARIANT CONSTANT)
    Q_PROPERTY(QString VIEW_LIST READ get_VIEW_LIST CONSTANT)
    Q_PROPERTY(QString EYE_OUTLINE READ get_EYE_OUTLINE CONSTANT)
    Q_PROPERTY(QString EYE_OFF_OUTLINE READ get_EYE_OFF_OUTLINE CONSTANT)
    Q_PROPERTY(QString PLAY READ get_PLAY CONSTANT)
    Q_PROPERTY(QString PAUSE READ get_PAUSE CONSTANT)
    Q_PROPERTY(QString CHEVRON_DOUBLE_RIGHT READ get_CHEVRON_DOUBLE_RIGHT CONSTANT)
    Q_PROPERTY(QString CCTV READ get_CCTV CONSTANT)
    Q_PROPERTY(QString CHECK_NETWORK READ get_CHECK_NETWORK CONSTANT)
    Q_PROPERTY(QString CLOSE_NETWORK READ get_CLOSE_NETWORK CONSTANT)
    Q_PROPERTY(QString CASH_REGISTER READ get_CASH_REGISTER CONSTANT)
    Q_PROPERTY(QString UNFOLD_MORE_HORIZONTAL READ get_UNFOLD_MORE_HORIZONTAL CONSTANT)
    Q_PROPERTY(QString SYNC READ get_SYNC CONSTANT)
    Q_PROPERTY(QString FILE_PDF READ get_FILE_PDF CONSTANT)
    Q_PROPERTY(QString TRUCK_FAST READ get_TRUCK_FAST CONSTANT)
    Q_PROPERTY(QString PENCIL_OUTLINE READ get_PENCIL_OUTLINE CONSTANT)
    Q_PROPERTY(QString HELP_CIRCLE_OUTLINE READ get_HELP_CIRCLE_OUTLINE CONSTANT)
    Q_PROPERTY(QString OPEN_IN_APP READ get_OPEN_IN_APP CONSTANT)
    Q_PROPERTY(QString GESTURE_SWIPE_LEFT READ get_GESTURE_SWIPE_LEFT CONSTANT)
    Q_PROPERTY(QString GESTURE_SWIPE_RIGHT READ get_GESTURE_SWIPE_RIGHT CONSTANT)
    Q_PROPERTY(QString GESTURE_SWIPE_UP READ get_GESTURE_SWIPE_UP CONSTANT)
    Q_PROPERTY(QString CLOCK_OUTLINE READ get_CLOCK_OUTLINE CONSTANT)
    Q_PROPERTY(QString MONITOR READ get_MONITOR CONSTANT)
    Q_PROPERTY(QString CAMCORDER READ get_CAMCORDER CONSTANT)
    Q_PROPERTY(QString EYE READ get_EYE CONSTANT)
    Q_PROPERTY(QString FILE_MULTIPLE READ get_FILE_MULTIPLE CONSTANT)
    Q_PROPERTY(QString FILE_DOCUMENT_BOX_MULTIPLE_OUTLINE READ get_FILE_DOCUMENT_BOX_MULTIPLE_OUTLINE CONSTANT)
    Q_PROPERTY(QString UNDO READ get_UNDO CONSTANT)
    // clang-format on
public:
    using QObject::QObject;
    // clang-format off
    QString get_SEARCH() const { return materialicon::SEARCH; }
    // Runs when QML reads MaterialIcon.BARCODE_SCAN. It returns by value, but QString shares its
    // data, so the copy raises a reference count and allocates no new text.
    QString get_BARCODE_SCAN() const { return materialicon::BARCODE_SCAN; }
    // The property is CONSTANT and has no notify signal, so a binding is never told of a change: a
    // getter must give the same text for the whole run.
    QString get_PLUS_CIRCLE_OUTLINE() const { return materialicon::PLUS_CIRCLE_OUTLINE; }
    QString get_PLUS() const { return materialicon::PLUS; }
    QString get_CONTENT_SAVE() const { return materialicon::CONTENT_SAVE; }
    QString get_CAMERA() const { return materialicon::CAMERA; }
    QString get_FOLDER_IMAGE() const { return materialicon::FOLDER_IMAGE; }
    QString get_IMAGE() const { return materialicon::IMAGE; }
    QString get_IMAGE_PLUS() const { return materialicon::IMAGE_PLUS; }
    QString get_CLOSE() const { return materialicon::CLOSE; }
    QString get_REFRESH() const { return materialicon::REFRESH; }
    QString get_SHARE() const { return materialicon::SHARE; }
    QString get_PHONE() const { return materialicon::PHONE; }
    QString get_EMAIL() const { return materialicon::EMAIL; }
    // The property finds this function only by the name after READ. Wired to get_MAP_MARKER, which
    // has the same type, MAP would still compile and show the wrong icon.
    QString get_MAP() const { return materialicon::MAP; }
    QString get_MAP_MARKER() const { return materialicon::MAP_MARKER; }
    QString get_LINK() const { return materialicon::LINK; }
    QString get_HISTORY() const { return materialicon::HISTORY; }
    QString get_MENU() const { return materialicon::MENU; }
    QString get_DASHBOARD_OUTLINE() const { return materialicon::DASHBOARD_OUTLINE; }
    QString get_FORMAT_LIST_BULLETED() const { return materialicon::FORMAT_LIST_BULLETED; }
    QString get_ACCOUNT() const { return materialicon::ACCOUNT; }
    QString get_LOGOUT() const { return materialicon::LOGOUT; }
    QString get_CAMERA_IMAGE() const { return materialicon::CAMERA_IMAGE; }
    QString get_ACCOUNT_CIRCLE_OUTLINE() const { return materialicon::ACCOUNT_CIRCLE_OUTLINE; }
    QString get_EARTH() const { return materialicon::EARTH; }
    QString get_BALLOT_RECOUNT_OUTLINE() const { return materialicon::BALLOT_RECOUNT_OUTLINE; }
    // The trailing space serves as the separator in a label: MaterialIcon.CHECK + "Done" gives the
    // icon, one space and the word.
    QString get_CHECK() const { return materialicon::CHECK; }
    QString get_CLOUD_UPLOAD() const { return materialicon::CLOUD_UPLOAD; }
    QString get_PRINTER() const { return materialicon::PRINTER; }
    // QML must use this exact spelling: MaterialIcon.TAG_TEXT_OUTLINE names no property and reads
    // as undefined, so the icon would be missing without a compile error in C++.
    QString get_TAG_TEXT_OUTLINED() const { return materialicon::TAG_TEXT_OUTLINED; }
    QString get_STORE() const { return materialicon::STORE; }
    QString get_FILE_DOCUMENT_BOX_PLUS() const { return materialicon::FILE_DOCUMENT_BOX_PLUS; }
    QString get_FILTER_OUTLINE() const { return materialicon::FILTER_OUTLINE; }
    QString get_CHEVRON_RIGHT() const { return materialicon::CHEVRON_RIGHT; }
    QString get_CHEVRON_DOWN() const { return materialicon::CHEVRON_DOWN; }
    QString get_CHEVRON_LEFT() const { return materialicon::CHEVRON_LEFT; }
    QString get_CHEVRON_UP() const { return materialicon::CHEVRON_UP; }
    QString get_ARROW_LEFT() const { return materialicon::ARROW_LEFT; }
    QString get_MENU_DOWN() const { return materialicon::MENU_DOWN; }
    QString get_MENU_SWAP() const { return materialicon::MENU_SWAP; }
    QString get_CALENDAR() const { return materialicon::CALENDAR; }
    QString get_CALENDAR_MULTIPLE() const { return materialicon::CALENDAR_MULTIPLE; }
    QString get_TAG() const { return materialicon::TAG; }
    QString get_RECEIPT() const { return materialicon::RECEIPT; }
    QString get_CHECK_CIRCLE() const { return materialicon::CHECK_CIRCLE; }
    QString get_PROGRESS_CHECK() const { return materialicon::PROGRESS_CHECK; }
    QString get_MESSAGE() const { return materialicon::MESSAGE; }
    QString get_MESSAGE_OUTLINE() const { return materialicon::MESSAGE_OUTLINE; }
    QString get_CHART_AREASPLINE_VARIANT() const { return materialicon::CHART_AREASPLINE_VARIANT; }
    QString get_VIEW_LIST() const { return materialicon::VIEW_LIST; }
    QString get_EYE_OUTLINE() const { return materialicon::EYE_OUTLINE; }
    QString get_EYE_OFF_OUTLINE() const { return materialicon::EYE_OFF_OUTLINE; }
    QString get_PLAY() const { return materialicon::PLAY; }
    QString get_PAUSE() const { return materialicon::PAUSE; }
    QString get_CHEVRON_DOUBLE_RIGHT() const { return materialicon::CHEVRON_DOUBLE_RIGHT; }
    QString get_CCTV() const { return materialicon::CCTV; }
    QString get_CHECK_NETWORK() const { return materialicon::CHECK_NETWORK; }
    // The getters keep the order of the constants, the table and the properties, so a gap shows
    // when the lists are laid side by side. Put a new icon at the same place in each.
    QString get_CLOSE_NETWORK() const { return materialicon::CLOSE_NETWORK; }
    QString get_CASH_REGISTER() const { return materialicon::CASH_REGISTER; }
    QString get_UNFOLD_MORE_HORIZONTAL() const { return materialicon::UNFOLD_MORE_HORIZONTAL; }
    QString get_SYNC() const { return materialicon::SYNC; }
    QString get_FILE_PDF() const { return materialicon::FILE_PDF; }
    QString get_TRUCK_FAST() const { return materialicon::TRUCK_FAST; }
    QString get_PENCIL_OUTLINE() const { return materialicon::PENCIL_OUTLINE; }
    // As with the other getters, nothing is read from the object itself, so a second QML engine
    // with its own instance gives the same texts.
    QString get_HELP_CIRCLE_OUTLINE() const { return materialicon::HELP_CIRCLE_OUTLINE; }
    QString get_OPEN_IN_APP() const { return materialicon::OPEN_IN_APP; }
    QString get_GESTURE_SWIPE_LEFT() const { return materialicon::GESTURE_SWIPE_LEFT; }
    QString get_GESTURE_SWIPE_RIGHT() const { return materialicon::GESTURE_SWIPE_RIGHT; }
    QString get_GESTURE_SWIPE_UP() const { return materialicon::GESTURE_SWIPE_UP; }
    QString get_CLOCK_OUTLINE() const { return materialicon::CLOCK_OUTLINE; }
    QString get_MONITOR() const { return materialicon::MONITOR; }
    QString get_CAMCORDER() const { return materialicon::CAMCORDER; }
    QString get_EYE() const { return materialicon::EYE; }
    QString get_FILE_MULTIPLE() const { return materialicon::FILE_MULTIPLE; }
    QString get_FILE_DOCUMENT_BOX_MULTIPLE_OUTLINE() const { return materialicon::FILE_DOCUMENT_BOX_MULTIPLE_OUTLINE; }
    // QML sees the properties and not the table, so a row there without a property and a getter
    // stays invisible to it.
    QString get_UNDO() const { return materialicon::UNDO; }
    // clang-format on
};

} // namespace ledgerwick
