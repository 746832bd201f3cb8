/*
 * Sets up the privacy card without fog or swiping and supplies its text from the app's resources.
 */
#include "PrivacyPolicyView.h"

#include <QFile>

namespace ledgerwick {

PrivacyPolicyView::PrivacyPolicyView(QQuickItem *parent) : Card(parent)
{
    setEnableFog(false);
    setSwipeable(false);
}

QString PrivacyPolicyView::statementText()
{
    // Read once and kept for later calls; a failed open is kept too, as an empty text.
    static const QString text = [] {
        QFile f(QStringLiteral(":/text/PrivacyPolicyView_content.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        QString s = QString::fromUtf8(f.readAll());
        if (s.startsWith(QChar(0xFEFF)))
            s.remove(0, 1);
        return s;
    }();
    return text;
}

} // namespace ledgerwick
