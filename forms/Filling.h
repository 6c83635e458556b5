#pragma once

// Marks a page as filling its controls from code for the guard's lifetime.
// Handlers that must not store while the page fills test the flag:
//     Filling filling(mFilling);      // mFilling is true until scope end
//     ...set controls...
//     if (mFilling) return;           // in a handler
// Guards nest: the flag gets back the value it had before.
class Filling {
public:
    explicit Filling(bool &flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~Filling() { flag_ = previous_; }
    Filling(const Filling &) = delete;
    Filling &operator=(const Filling &) = delete;

private:
    bool &flag_;
    bool previous_;
};
