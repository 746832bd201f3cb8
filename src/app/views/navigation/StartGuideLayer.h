#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
class Timeline;
}

namespace ledgerwick {

/**
 * The one-time guide laid over the whole app on a phone after the first sign-in: three hints (the
 * left edge, the right edge, the bottom bar) played five times on the frame ticker, a short fade,
 * then "close". It starts 0.4 s after it reaches the stage; the close button ends it at once in
 * any phase. Its look hands over the three frames, the shadow and the close button.
 */
class StartGuideLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *leftSwipeFrame MEMBER m_left NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *rightSwipeFrame MEMBER m_right NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *bottomBarFrame MEMBER m_bottom NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *shadow MEMBER m_shadow NOTIFY partsChanged)
    Q_PROPERTY(int replayCounter READ replayCounter NOTIFY progressChanged)
    /** "idle", "waiting", "playing", "fading" or "closed". */
    Q_PROPERTY(QString phase READ phase NOTIFY progressChanged)
    Q_PROPERTY(double frameLabelSize READ frameLabelSize CONSTANT)
public:
    static constexpr double SHOW_DURATION = 0.5;
    static constexpr double DELAY_DURATION = 2;
    static constexpr double HIDE_DURATION = 0.5;
    static constexpr double START_DELAY = 0.4;
    static constexpr int PLAYS = 5;
    /** One play: three hints, each in, at rest and out. */
    static constexpr double PLAY_DURATION = 3 * (SHOW_DURATION + DELAY_DURATION + HIDE_DURATION);
    /** The "dontShowStartGuide" flag of the encrypted store. */
    static constexpr auto FlagKey = "dontShowStartGuide";

    enum class Position { Left, Right, Centre };
    /** Where the shadow stands on a hint frame in a layer `layerWidth` wide. */
    static QPointF shadowPosition(Position position, const QRectF &frame, const QSizeF &shadow, double layerWidth);

    explicit StartGuideLayer(QQuickItem *parent = nullptr);
    ~StartGuideLayer() override;

    int replayCounter() const { return m_replayCounter; }
    QString phase() const { return m_phase; }
    double frameLabelSize() const { return 30; }

    /** The wait before the first play; also run when the layer reaches the stage. */
    Q_INVOKABLE void start();
    /** The close button: stops where it stands and sends "close". */
    Q_INVOKABLE void closePressed();

signals:
    void partsChanged();
    void progressChanged();
    /** The guide has ended; the holder removes the layer. Sent once. */
    void close();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void play();
    void endPlay(int play);
    void finish();
    void place(Position position, QQuickItem *frame);
    void setPhase(const QString &phase);
    void hideAll();

    QPointer<QQuickItem> m_left, m_right, m_bottom, m_shadow;
    brenlo::Timeline *m_timeline = nullptr;
    quint64 m_wait = 0;
    int m_replayCounter = 0;
    QString m_phase = QStringLiteral("idle");
    bool m_closed = false;
};

} // namespace ledgerwick
