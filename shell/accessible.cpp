#include "shell/accessible.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <exception>

#include <vector>
#include "gl/ogl_panel.h"

namespace shell {
namespace {

constexpr char kPictureProperty[] = "didacticsPicture";
constexpr char kWindowProperty[] = "didacticsWindow";
constexpr char kLinksProperty[] = "didacticsLinks";
// How often descriptions are brought up to date while an assistive
// technology listens: often enough to follow a spinning view, rarely enough
// to cost nothing worth measuring.
constexpr int kRefreshMs = 400;
// The helpers below have no meta-object of their own: they are found by name.
constexpr char kDescriberName[] = "didacticsPictureDescriber";
constexpr char kFollowerName[] = "didacticsLinkFollower";

// The describer of one picture, a child of the picture widget.
class PictureDescriber : public QObject {
public:
    PictureDescriber(QWidget* picture, std::function<QString()> describe)
        : QObject(picture), Describe(std::move(describe)) {
        setObjectName(kDescriberName);
        // Whatever changed the picture, its next drawing brings the
        // description up to date: a 3D panel's frame, another widget's paint.
        if (auto* panel = qobject_cast<TOGLPanel*>(picture)) {
            connect(panel, &TOGLPanel::FrameDrawn, this, [this] { Refresh(); });
        } else {
            picture->installEventFilter(this);
        }
    }
    std::function<QString()> Describe;

    void Refresh() {
        auto* picture = static_cast<QWidget*>(parent());
        QString text;
        try {
            text = Describe();
        } catch (const std::exception&) {
            // A description that cannot be made now keeps the last one; the
            // window's own handlers report what went wrong.
            return;
        }
        if (text != picture->accessibleDescription()) picture->setAccessibleDescription(text);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) Refresh();
        return false;
    }
};

// What a link of the help page does when pressed, a child of the browser.
class LinkFollower : public QObject {
public:
    LinkFollower(QTextBrowser* browser, std::function<void(const QString&)> follow)
        : QObject(browser), Follow(std::move(follow)) {
        setObjectName(kFollowerName);
    }
    std::function<void(const QString&)> Follow;
};

// One link of the help page: its text, its target, and "press" follows it.
class LinkInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    LinkInterface(QTextBrowser* browser, QWidget* viewport, QString text, QString href, int start,
                  int end, std::function<void(const QString&)> follow)
        : browser_(browser),
          viewport_(viewport),
          text_(std::move(text)),
          href_(std::move(href)),
          start_(start),
          end_(end),
          follow_(std::move(follow)) {}

    bool isValid() const override { return browser_ && viewport_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return viewport_ ? viewport_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return viewport_ ? QAccessible::queryAccessibleInterface(viewport_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return text_;
        if (t == QAccessible::Description) return href_;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!browser_ || !viewport_) return {};
        QTextCursor cursor(browser_->document());
        cursor.setPosition(start_);
        const QRect first = browser_->cursorRect(cursor);
        cursor.setPosition(end_);
        const QRect last = browser_->cursorRect(cursor);
        QRect local = first.united(last);
        return QRect(viewport_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.linked = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name != pressAction() || !follow_) return;
        // Followed later, from the event loop: the page the link belongs to
        // is replaced by following it.
        QTimer::singleShot(0, browser_, [follow = follow_, href = href_] { follow(href); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTextBrowser> browser_;
    QPointer<QWidget> viewport_;
    QString text_, href_;
    int start_ = 0, end_ = 0;
    std::function<void(const QString&)> follow_;
};

// The help browser's page area: its children are the page's links.
class LinkArea : public QAccessibleWidget {
public:
    explicit LinkArea(QWidget* viewport) : QAccessibleWidget(viewport, QAccessible::Pane) {}
    ~LinkArea() override { Forget(); }

    int childCount() const override {
        Build();
        return static_cast<int>(ids_.size());
    }
    QAccessibleInterface* child(int index) const override {
        Build();
        if (index < 0 || index >= static_cast<int>(ids_.size())) return nullptr;
        return QAccessible::accessibleInterface(ids_[static_cast<size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        Build();
        for (size_t i = 0; i < ids_.size(); ++i) {
            if (QAccessible::accessibleInterface(ids_[i]) == child) return static_cast<int>(i);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The page changed: the links are read again when next asked for.
    void Forget() const {
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
        built_ = false;
    }

private:
    void Build() const {
        if (built_) return;
        built_ = true;
        auto* browser = qobject_cast<QTextBrowser*>(widget()->parentWidget());
        if (!browser) return;
        auto* follower = dynamic_cast<LinkFollower*>(
            browser->findChild<QObject*>(kFollowerName, Qt::FindDirectChildrenOnly));
        const auto follow = follower ? follower->Follow : std::function<void(const QString&)>();
        for (QTextBlock block = browser->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
                auto* link = new LinkInterface(browser, widget(), fragment.text().trimmed(),
                                               format.anchorHref(), fragment.position(),
                                               fragment.position() + fragment.length(), follow);
                ids_.push_back(QAccessible::registerAccessibleInterface(link));
            }
        }
    }

    mutable std::vector<QAccessible::Id> ids_;
    mutable bool built_ = false;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (widget->property(kPictureProperty).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (widget->property(kWindowProperty).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (widget->property(kLinksProperty).toBool()) return new LinkArea(widget);
    return nullptr;
}

void RefreshAllWindows() {
    if (!QAccessible::isActive()) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) RefreshDescriptions(window);
    }
}

void InstallOnce() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, RefreshAllWindows);
    timer->start(kRefreshMs);
}

// A widget whose interface was made before it was marked is made again, so
// the factory gives it its role.
void Remake(QWidget* widget, QAccessible::Role role) {
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget);
    if (existing && existing->role() != role) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
}

QString LabelText(const QLabel* label) {
    QString text = label->text();
    text.remove('&');
    return text.trimmed();
}

}  // namespace

void DescribePicture(QWidget* picture, const QString& name, std::function<QString()> describe) {
    InstallOnce();
    picture->setProperty(kPictureProperty, true);
    Remake(picture, QAccessible::Graphic);
    picture->setAccessibleName(name);
    new PictureDescriber(picture, std::move(describe));
}

QString PictureDescription(const QWidget* picture) {
    return picture->property(kPictureProperty).toBool() ? picture->accessibleDescription()
                                                        : QString();
}

void RefreshDescriptions(QWidget* window) {
    for (QObject* child : window->findChildren<QObject*>(kDescriberName)) {
        if (auto* describer = dynamic_cast<PictureDescriber*>(child)) describer->Refresh();
    }
}

void ExposeAsWindow(QWidget* window) {
    InstallOnce();
    window->setProperty(kWindowProperty, true);
    Remake(window, QAccessible::Window);
}

void NameFromLabel(QWidget* control, QLabel* label) {
    label->setBuddy(control);
    QString name = LabelText(label);
    // "a =", "Maximum:" name the control without their sign.
    while (name.endsWith('=') || name.endsWith(':')) name = name.chopped(1).trimmed();
    control->setAccessibleName(name);
}

void NameSlider(QAbstractSlider* slider, const QString& name,
                std::function<QString(int value)> valueText) {
    slider->setAccessibleName(name);
    slider->setAccessibleDescription(valueText(slider->value()));
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider,
                     [slider, valueText = std::move(valueText)](int value) {
                         slider->setAccessibleDescription(valueText(value));
                     });
}

void ExposeLinks(QTextBrowser* browser, std::function<void(const QString& href)> follow) {
    InstallOnce();
    new LinkFollower(browser, std::move(follow));
    QWidget* viewport = browser->viewport();
    viewport->setProperty(kLinksProperty, true);
    Remake(viewport, QAccessible::Pane);
    QObject::connect(browser->document(), &QTextDocument::contentsChanged, viewport, [viewport] {
        if (!QAccessible::isActive()) return;
        if (auto* area = dynamic_cast<LinkArea*>(QAccessible::queryAccessibleInterface(viewport))) {
            area->Forget();
            QAccessibleEvent event(viewport, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&event);
        }
    });
}

}  // namespace shell
