#pragma once

// Every page implements CommitPage: commitPending() stores what the operator
// has typed but not yet left (an open cell editor, the focused text box).
// The main window calls it for every open page before a write to the radio
// and before a save.

class QMdiArea;

class CommitPage {
public:
    virtual ~CommitPage() = default;
    // Returns false when a control refused its value (the caller should
    // then stop what it was about to do).
    virtual bool commitPending() = 0;
};

// commitPending() of every open page of area that implements CommitPage, in
// window order. Returns false when any page refused.
bool CommitAllPages(QMdiArea *area);
