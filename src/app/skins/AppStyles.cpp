#include "AppStyles.h"

#include "brenlo/components/core/MobileTextInput.h"
#include "brenlo/components/core/StyleSheet.h"

namespace ledgerwick {

void AppStyles::install()
{
    brenlo::StyleSheet::setSkin(brenlo::MobileTextInput::staticMetaObject.className(),
                                QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/MobileTextInputSkin2.qml")));
}

} // namespace ledgerwick
