#pragma once

// What a radio transfer needs from the main window. The main window
// implements it; tests use a fake.

class QWidget;

class TransferHost {
public:
    virtual ~TransferHost() = default;
    // Owner of the transfer's windows (nullptr: none).
    virtual QWidget *hostWindow() = 0;
    // Closes every open page.
    virtual void closeAllPages() = 0;
    // Stores what the open pages hold but have not stored yet; false when a
    // control refused its value.
    virtual bool commitPendingEdits() = 0;
    // The document was replaced by a read: captions, title and tree anew,
    // the channel list page opened, the pages cascaded.
    virtual void documentReplaced() = 0;
    // Before a read replaces a modified document: the save question (Yes
    // saves, No discards); false stops the read.
    virtual bool keepOrSaveDocument() { return true; }
    // A read that closed the pages ended without replacing the document:
    // the channel list page is shown again.
    virtual void documentKept() {}
};
