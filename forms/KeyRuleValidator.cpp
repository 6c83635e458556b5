/*
 * Checks text that reaches the edit by any route against the key rule, testing only the characters
 * that differ from the edit's last text. The constructor tracks that last text through
 * textChanged, and validate compares the input with it.
 */
#include "forms/KeyRuleValidator.h"

#include <QLineEdit>

KeyRuleValidator::KeyRuleValidator(KeyRule rule, QLineEdit *edit, int typingLimit,
                                   QObject *parent)
    : QValidator(parent), rule_(std::move(rule)), limit_(edit ? typingLimit : 0)
{
    if (edit) {
        last_ = edit->text();
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { last_ = text; });
    }
}

QValidator::State KeyRuleValidator::validate(QString &input, int &) const
{
    // The part the edit added: what lies between the common prefix and the
    // common suffix of the old and the new text.
    qsizetype prefix = 0;
    while (prefix < input.size() && prefix < last_.size() && input[prefix] == last_[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // Both bounds subtract prefix, so the prefix and suffix never overlap. For example, last "12"
    // and input "1a2" give prefix 1 and suffix 1, so only 'a' is tested.
    while (suffix < input.size() - prefix && suffix < last_.size() - prefix
           && input[input.size() - 1 - suffix] == last_[last_.size() - 1 - suffix])
        ++suffix;
    for (qsizetype i = prefix; i < input.size() - suffix; ++i) {
        const int code = input.at(i).unicode();
        if (code < 32)
            return Invalid;
        const int mapped = rule_ ? rule_(code) : code;
        // A mapped 0 (dropped) or any control code rejects the whole input.
        if (mapped < 32 || mapped > 0xFFFF)
            return Invalid;
        if (mapped != code)
            input[i] = QChar(mapped);
    }
    // Only growth past the limit is refused, so an over-long text set from code can still be
    // shortened.
    if (limit_ > 0 && input.size() > limit_ && input.size() > last_.size())
        return Invalid;
    return Acceptable;
}
