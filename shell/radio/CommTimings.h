#pragma once

// Every pause and reply window of the serial link, in milliseconds. The
// program uses the defaults; tests shorten them.

struct CommTimings {
    int pauseMs = 200;           // before every frame is written
    int satellitePauseMs = 1000; // after every frame of a satellite write
    int perByteMs = 200;         // reply window: this much per awaited byte,
    int windowExtraMs = 200;     // plus this
    int gapMs = 200;             // longest pause between two bytes of a reply
    int firstByteMs = 3400;      // longest wait for the first byte of any reply
    int baud = 115200;           // wire time of a frame; 0 leaves it out
    int maxResends = 9;

    int replyWindowMs(int replyLen) const { return perByteMs * replyLen + windowExtraMs; }
    int firstByteWindowMs(int replyLen) const
    {
        const int w = replyWindowMs(replyLen);
        return w < firstByteMs ? w : firstByteMs;
    }
    // Time the frame's bytes take on the line (start, 8 data, stop bit).
    int wireMs(long long bytes) const
    {
        return baud > 0 ? int((bytes * 10 * 1000 + baud - 1) / baud) : 0;
    }
};
