/*
 * Fills the kit's shared style sheet with the skin for its text input and three style classes that
 * are looked up by name.
 */
#include "AppStyles.h"

#include "app/utils/Palette.h"
#include "brenlo/components/core/MobileTextInput.h"
#include "brenlo/components/core/StyleSheet.h"

namespace ledgerwick {

void AppStyles::install()
{
    // The key comes from the meta-object, so it includes the namespace.
    brenlo::StyleSheet::setSkin(brenlo::MobileTextInput::staticMetaObject.className(),
        QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/MobileTextInputSkin2.qml")));
    // Style classes read by name; font sizes are authored pixels.
    brenlo::StyleSheet::setStyle(".black", "color", palette::color(palette::black));
    brenlo::StyleSheet::setStyle(".gray", "color", palette::color(palette::gray));
    brenlo::StyleSheet::setStyle(".h3", "fontSize", 22);
}

} // namespace ledgerwick
