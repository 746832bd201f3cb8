/*
 * Media players for tests that play nothing: the factory hands out players that note the calls
 * made on them and keep a plain playing flag. It remembers what it made, so a test can fetch the
 * player in use and emit its signals by hand.
 */
#pragma once

#include "platform/media/IMediaPlayer.h"

#include <QList>
#include <QPointer>

namespace lwtest {

/** A player that only records; tests drive `loaded` and `ended` by hand. */
class FakeMediaPlayer : public platform::IMediaPlayer
{
    Q_OBJECT
public:
    FakeMediaPlayer(Kind kind, QObject *parent) : IMediaPlayer(parent), m_kind(kind) { }

    Kind kind() const override { return m_kind; }
    void setVideoSink(QObject *sink) override { this->sink = sink; }
    void setAutoPlay(bool on) override { autoPlay = on; }
    void load(const QUrl &url) override
    {
        // Earlier addresses stay in the list, so a test can check the order of loads while
        // source() gives the newest.
        loads.append(url);
        if (autoPlay)
            playing = true;
    }
    QUrl source() const override { return loads.isEmpty() ? QUrl() : loads.last(); }
    void play() override
    {
        ++plays;
        playing = true;
    }
    void pause() override
    {
        ++pauses;
        playing = false;
    }
    void stop() override { playing = false; }
    void close() override
    {
        closed = true;
        playing = false;
    }
    bool isPlaying() const override { return playing; }

    /** The stream's manifest arrived, the file played to its end. */
    void finishLoading() { emit loaded(); }
    // Leaves `playing` as it was; pause, stop and close clear it.
    void finishFile() { emit ended(); }

    Kind m_kind;
    QObject *sink = nullptr;
    bool autoPlay = false;
    bool playing = false;
    bool closed = false;
    int plays = 0;
    int pauses = 0;
    QList<QUrl> loads;
};

class FakeMediaPlayers : public platform::MediaPlayers
{
    Q_OBJECT
public:
    using MediaPlayers::MediaPlayers;
    platform::IMediaPlayer *create(platform::IMediaPlayer::Kind kind, QObject *parent) override
    {
        auto *p = new FakeMediaPlayer(kind, parent);
        made.append(p);
        return p;
    }
    /** The newest player that was not closed. */
    FakeMediaPlayer *current() const
    {
        // Goes from the newest back, past destroyed and closed players: with three made and the
        // third closed, the second is returned.
        for (auto it = made.crbegin(); it != made.crend(); ++it)
            if (*it && !(*it)->closed)
                return *it;
        return nullptr;
    }
    // Does not own the players; an entry turns null when its player is deleted but stays in the
    // list.
    QList<QPointer<FakeMediaPlayer>> made;
};

} // namespace lwtest
