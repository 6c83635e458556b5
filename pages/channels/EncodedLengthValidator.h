#pragma once

// Refuses text that takes more than a number of bytes in the text code page,
// so a name always fits its field whole.

#include <QValidator>

class EncodedLengthValidator : public QValidator {
    Q_OBJECT
public:
    EncodedLengthValidator(int maxBytes, QObject *parent = nullptr)
        : QValidator(parent), maxBytes_(maxBytes)
    {
    }
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    int maxBytes_;
};
