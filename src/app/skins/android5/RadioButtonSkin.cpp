/*
 * Paints a radio button's ring, selected dot and touch ripple according to the skin's state.
 * componentComplete() builds the layers, and until then layout and drawing calls return early.
 * After that each state change goes through drawRadioBtn(), which edits the ring's list of shapes,
 * adds or removes the dot and starts or ends the ripple. Sizes come from a table row in units that
 * dp() scales to item pixels, so a density change needs a new layout and repaint but no new
 * shapes.
 */
#include "RadioButtonSkin.h"

#include "brenlo/components/animation/Timeline.h"
#include "brenlo/components/core/Density.h"
#include "supportClasses/InkRipple.h"

#include <QPainter>
#include <QQuickPaintedItem>

#include <cmath>

namespace ledgerwick {

namespace {
// Fast at first, then slowing: 0 gives 0, 0.5 gives about 0.71 and 1 gives 1.
double sineOut(double t)
{
    return std::sin(t * M_PI / 2.0);
}
} // namespace

/** The icon surface: keeps its drawing as a list of shapes, so "not cleared" draws over it. */
class RadioButtonSkin::Surface : public QQuickPaintedItem
{
public:
    explicit Surface(RadioButtonSkin *skin) : QQuickPaintedItem(skin), m_skin(skin) { setAntialiasing(true); }
    void clear()
    {
        shapes.clear();
        update();
    }
    void add(const Shape &s)
    {
        shapes.append(s);
        update();
    }
    void paint(QPainter *p) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const double dp = m_skin->dp();
        const QPointF c(m_skin->centerCircle() * dp, m_skin->centerCircle() * dp);
        // Shapes are painted in the order they were added, so a later ring covers an earlier one
        // of the same size. Scaling happens here, which keeps the stored shapes independent of
        // dp().
        for (const Shape &s : std::as_const(shapes)) {
            QColor color = s.color;
            // Replaces any alpha the colour itself had.
            color.setAlphaF(float(s.alpha));
            if (s.disc) {
                p->setPen(Qt::NoPen);
                p->setBrush(color);
            } else {
                p->setPen(QPen(color, s.lineWidth * dp));
                p->setBrush(Qt::NoBrush);
            }
            p->drawEllipse(c, s.radius * dp, s.radius * dp);
        }
    }
    QList<Shape> shapes;

private:
    RadioButtonSkin *m_skin;
};

/** The selected dot: a filled circle, made once and reused. */
class RadioButtonSkin::Dot : public QQuickPaintedItem
{
public:
    explicit Dot(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }
    void paint(QPainter *p) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(color);
        p->drawEllipse(QRectF(0, 0, width(), height()));
    }
    // A plain field with no signal: call update() after changing it.
    QColor color;
};

const QStringList RadioButtonSkin::focusExclusions {QStringLiteral("labelDisplay")};

RadioButtonSkin::Metrics RadioButtonSkin::metricsFor(double dpi)
{
    // Only exact matches pick a row; any other value, such as 160 or 200, gets the last one.
    if (dpi == 640)
        return {40, 128, 128, 36, 8, 18};
    if (dpi == 480)
        return {30, 96, 96, 26, 6, 12};
    if (dpi == 320)
        return {20, 64, 64, 18, 4, 9};
    if (dpi == 240)
        return {12, 48, 48, 13, 3, 6};
    if (dpi == 120)
        return {6, 24, 24, 7, 1.5, 3};
    return {8, 32, 32, 9, 2, 4.5};
}

RadioButtonSkin::RadioButtonSkin(QQuickItem *parent)
    : brenlo::Skin(parent), m_metrics(metricsFor(brenlo::Density::instance()->applicationDPI()))
{
    connect(this, &QQuickItem::stateChanged, this, &RadioButtonSkin::onStateChanged);
    // The table row was picked in the constructor; this only applies the new dp() to it.
    connect(brenlo::Density::instance(), &brenlo::Density::densityChanged, this, &RadioButtonSkin::layoutChildren);
}

RadioButtonSkin::~RadioButtonSkin() = default;

QQuickItem *RadioButtonSkin::icon() const
{
    return m_icon;
}
QQuickItem *RadioButtonSkin::dot() const
{
    return m_dot;
}

// Empty until componentComplete() has made the surface.
QList<RadioButtonSkin::Shape> RadioButtonSkin::iconDrawing() const
{
    return m_icon ? m_icon->shapes : QList<Shape>();
}

double RadioButtonSkin::dp() const
{
    return brenlo::Density::instance()->scale();
}

void RadioButtonSkin::componentComplete()
{
    brenlo::Skin::componentComplete();
    // After the base's children (the label), the last in front.
    m_inkHolder = new QQuickItem(this);
    m_inkHolder->setObjectName(QStringLiteral("inkHolder"));
    m_icon = new Surface(this);
    m_icon->setObjectName(QStringLiteral("icon"));
    // Later siblings are drawn in front, so the ripple lies under the ring and the dot above both.
    m_centerCircles = new QQuickItem(this);
    m_centerCircles->setObjectName(QStringLiteral("centerCircles"));
    m_dot = new Dot(nullptr);
    // The dot has no visual parent yet, so the QObject parent owns it. It can then leave and
    // rejoin the scene without being deleted.
    m_dot->setParent(this);
    // Set before the implicit sizes, as changing those can resize the skin and call
    // layoutChildren().
    m_built = true;
    if (implicitWidth() < minSize() * dp())
        setImplicitWidth(minSize() * dp());
    if (implicitHeight() < minSize() * dp())
        setImplicitHeight(minSize() * dp());
    layoutChildren();
    // A state set before the layers existed was not drawn, so it is drawn now.
    if (!state().isEmpty())
        onStateChanged();
}

void RadioButtonSkin::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    brenlo::Skin::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        layoutChildren();
}

void RadioButtonSkin::layoutChildren()
{
    if (!m_built)
        return;
    const double d = dp();
    // The surface is as big as its drawing, the ring's centre at half the height.
    const double side = 2 * centerCircle() * d;
    // With centerCircle() at 9, dp() at 2 and a height of 64, the surface is 36 wide and its top
    // is at 14.
    m_icon->setSize(QSizeF(side, side));
    m_icon->setPosition(QPointF(0, height() / 2 - centerCircle() * d));
    m_inkHolder->setSize(size());
    // The origin of this item is the ring's centre, so the dot can be centred on it by half its
    // own size.
    m_centerCircles->setPosition(QPointF(centerCircle() * d, height() / 2));
    if (auto *label = findChild<QQuickItem *>(QStringLiteral("labelDisplay"))) {
        label->setX(side + gap() * d);
        label->setY((height() - label->height()) / 2);
    }
    // A new dp() changes the drawing even though the shapes stay the same.
    m_icon->update();
}

void RadioButtonSkin::onStateChanged()
{
    if (m_built)
        drawRadioBtn(width(), height());
}

// A state not listed here leaves the drawing, the dot and the ripple as they are.
void RadioButtonSkin::drawRadioBtn(double width, double height)
{
    Q_UNUSED(width)
    Q_UNUSED(height)
    const QString s = state();
    const double ring = iconWidth() / 4;
    if (s == QLatin1String("up")) {
        m_icon->clear();
        m_icon->add({false, ring, outerWidth(), m_unselectColor, 1});
        for (QQuickItem *child : m_centerCircles->childItems())
            child->setParentItem(nullptr);
        // A press that ended off the button leaves no ripple behind to block the next one.
        destroyRipples();
    } else if (s == QLatin1String("down")) {
        m_icon->clear();
        m_icon->add({false, ring, outerWidth(), m_unselectColor, 1});
        startRipple();
    } else if (s == QLatin1String("upAndSelected")) {
        // No clear() here: the selected ring goes over the one left by the press.
        m_icon->add({false, ring, outerWidth(), m_selectColor, 1});
        // A button that was already selected keeps its dot, so the growth does not play again.
        if (m_centerCircles->childItems().isEmpty())
            addDot();
        destroyRipples();
    } else if (s == QLatin1String("downAndSelected")) {
        m_icon->add({false, ring, outerWidth(), m_selectColor, 1});
        startRipple();
    } else if (s == QLatin1String("disabledAndSelected")) {
        m_icon->clear();
        // The disc goes straight onto the surface, without addDot() and its animation.
        m_icon->add({true, innerWidth(), 0, m_disabledColor, 0.5});
        m_icon->add({false, ring, outerWidth(), m_disabledColor, 0.5});
    } else if (s == QLatin1String("disabled")) {
        m_icon->clear();
        m_icon->add({false, ring, outerWidth(), m_disabledColor, 0.5});
    }
}

void RadioButtonSkin::addDot()
{
    m_dot->color = m_selectColor;
    m_dot->setOpacity(0);
    m_dot->setSize(QSizeF(0, 0));
    m_dot->setPosition(QPointF(0, 0));
    m_dot->setParentItem(m_centerCircles);
    m_dot->update();
    // An unfinished tween would go on resizing the same dot, so it is stopped first.
    if (m_grow) {
        m_grow->kill();
        m_grow->deleteLater();
    }
    // The final diameter before scaling. With centerCircle() at 9 and dp() at 2 the dot ends 16
    // wide; at e = 0.05 it would be 0.8, so its size is still 0.
    const double end = centerCircle() - 1;
    m_grow = brenlo::Timeline::tween(
        0.2, sineOut,
        [this, end](double e) {
            // Under a pixel the scene graph rounds the dot's surface to nothing and cannot paint on
            // it: the dot starts at one pixel, before that it has no size.
            const double grown = end * e * dp();
            const double side = grown < 1 ? 0 : grown;
            m_dot->setSize(QSizeF(side, side));
            m_dot->setPosition(QPointF(-side / 2, -side / 2)); // centred in centerCircles
            m_dot->setOpacity(e);
            m_dot->update();
        },
        this);
    m_grow->play();
}

void RadioButtonSkin::startRipple()
{
    // One ripple at a time: while the holder has a child, a new press adds none.
    if (!m_inkHolder->childItems().isEmpty())
        return;
    const double d = dp();
    // The ripple starts at the ring's centre, not where the finger is.
    const QPointF c(m_icon->x() + m_icon->width() / 2, m_icon->y() + m_icon->height() / 2);
    m_currentRipple = new InkRipple(c.x(), c.y(), 1.5 * minSize() * d, m_inkColor.rgb() & 0xffffff, 400, m_inkHolder);
}

void RadioButtonSkin::destroyRipples()
{
    for (QQuickItem *child : m_inkHolder->childItems()) {
        if (auto *ripple = qobject_cast<InkRipple *>(child))
            ripple->destroy(true);
    }
}

} // namespace ledgerwick
