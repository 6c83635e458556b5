#pragma once

// A page that takes the Edit menu's channel clipboard commands; the main
// window hands them to the channel page through this interface.

class QString;

class EditCommandPage {
public:
    virtual ~EditCommandPage() = default;
    // "C" copy, "X" cut, "D" delete, "V" paste; other letters do nothing.
    virtual void SetCHEdit(const QString &command) = 0;
};
