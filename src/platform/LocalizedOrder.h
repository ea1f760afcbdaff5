#pragma once

#include <QString>
#include <memory>

namespace horlune {

// The locale's standard order for names: accents and case are secondary, digits compare
// by value ("Item 2" before "Item 10"); exact ties fall back to code points so the order
// is total.
class LocalizedOrder {
public:
    explicit LocalizedOrder(const QString& locale);
    LocalizedOrder(const LocalizedOrder&) = delete;
    LocalizedOrder& operator=(const LocalizedOrder&) = delete;
    ~LocalizedOrder();

    // <0, 0 or >0.
    int compare(const QString& a, const QString& b) const;
    bool operator()(const QString& a, const QString& b) const { return compare(a, b) < 0; }

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace horlune
