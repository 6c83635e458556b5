#pragma once

// Backs a filtered box: text that arrives without key presses (paste, drop,
// input method) must pass the same rule character by character. Only the
// characters an edit adds are tested, so a text set from code that the rule
// would refuse stays editable. Mapped characters are replaced (a pasted "a"
// becomes "A" in a hex box). With a typing limit, a text may not grow beyond
// it; a longer text set from code is kept and may be shortened.

#include "forms/KeyRules.h"

#include <QPointer>
#include <QValidator>

class QLineEdit;

class KeyRuleValidator : public QValidator {
    Q_OBJECT
public:
    // edit: the box whose text the validator follows (without one, every
    // character of a text is tested and there is no limit); typingLimit 0
    // means none.
    KeyRuleValidator(KeyRule rule, QLineEdit *edit, int typingLimit, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    KeyRule rule_;
    int limit_;
    QString last_; // the box's text after its last change
};
