#include "forms/KeyRuleValidator.h"

#include <QLineEdit>

KeyRuleValidator::KeyRuleValidator(KeyRule rule, QLineEdit *edit, int typingLimit,
                                   QObject *parent)
    : QValidator(parent), rule_(std::move(rule)), limit_(edit ? typingLimit : 0)
{
    if (limit_ > 0) {
        lastLength_ = int(edit->text().size());
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString &text) { lastLength_ = int(text.size()); });
    }
}

QValidator::State KeyRuleValidator::validate(QString &input, int &) const
{
    for (qsizetype i = 0; i < input.size(); ++i) {
        const int code = input.at(i).unicode();
        if (code < 32)
            return Invalid;
        const int mapped = rule_ ? rule_(code) : code;
        if (mapped < 32 || mapped > 0xFFFF)
            return Invalid;
        if (mapped != code)
            input[i] = QChar(mapped);
    }
    if (limit_ > 0 && input.size() > limit_ && input.size() > lastLength_)
        return Invalid;
    return Acceptable;
}
