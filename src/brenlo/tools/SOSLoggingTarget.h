#pragma once

#include <QtGlobal>

namespace brenlo {

/**
 * The two extra levels of the request log. Qt has four message types, so each level is written as
 * one of them; the app installs no handler of its own for the request log.
 */
class SOSLoggingTarget
{
public:
    static constexpr int CALL_LEVEL = 32;
    static constexpr int RESULT_LEVEL = 64;

    /** The Qt message type a level is written with: calls as debug, results as info. */
    static constexpr QtMsgType messageType(int level)
    {
        return level == CALL_LEVEL ? QtDebugMsg : level == RESULT_LEVEL ? QtInfoMsg : QtWarningMsg;
    }
};

} // namespace brenlo
