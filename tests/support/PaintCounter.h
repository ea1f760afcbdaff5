#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace horlune::test {

// Paint events per widget, for every widget below a root at the time it is made.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* root) {
        for (QWidget* w : root->findChildren<QWidget*>()) w->installEventFilter(this);
    }
    void reset() { paints_.clear(); }
    int of(const QWidget* w) const { return paints_.value(w); }
    int total() const {
        int n = 0;
        for (int p : paints_) n += p;
        return n;
    }
    // Summed over the labels of that object name.
    int ofLabels(const QWidget* root, const QString& name) const {
        int n = 0;
        for (QLabel* l : root->findChildren<QLabel*>(name)) n += of(l);
        return n;
    }
    // The painted widgets, by class and object name, for failure messages.
    QStringList painted() const {
        QStringList out;
        for (auto it = paints_.begin(); it != paints_.end(); ++it)
            out << QString::fromLatin1(it.key()->metaObject()->className()) + u'/' + it.key()->objectName();
        out.sort();
        return out;
    }

    // Lets every update requested so far reach the (offscreen) screen.
    static void drawPending() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(5);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_[watched];
        return false;
    }

private:
    QHash<const QObject*, int> paints_;
};

}  // namespace horlune::test
