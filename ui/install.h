#pragma once
// One replaceable implementation per interface (message boxes, dialogs):
// constructing an Install<I> puts its replacement in use for its lifetime and
// restores the previous one after, so installations nest.
namespace ui {

template <class Interface>
class Install {
public:
    explicit Install(Interface& replacement) : previous_(slot()) { slot() = &replacement; }
    ~Install() { slot() = previous_; }
    Install(const Install&) = delete;
    Install& operator=(const Install&) = delete;

    // The installed implementation, or nullptr.
    static Interface* current() { return slot(); }

private:
    static Interface*& slot()
    {
        static Interface* installed = nullptr;
        return installed;
    }
    Interface* previous_;
};

} // namespace ui
