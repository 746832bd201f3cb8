#include "FormFactorFollower.h"

#include "FormFactor.h"
#include "Model.h"

namespace ledgerwick {

void FormFactorFollower::follow(Model *model, QObject *receiver, std::function<void()> changed)
{
    stop();
    if (!model)
        return;
    // The model connection ends with the model, so the pointer is alive whenever this runs.
    auto rebind = [this, model, receiver, changed] {
        QObject::disconnect(m_value);
        if (FormFactor *formFactor = model->formFactor())
            m_value = QObject::connect(formFactor, &FormFactor::change, receiver, changed);
        changed();
    };
    m_model = QObject::connect(model, &Model::formFactorChanged, receiver, rebind);
    rebind();
}

void FormFactorFollower::stop()
{
    QObject::disconnect(m_model);
    QObject::disconnect(m_value);
}

} // namespace ledgerwick
