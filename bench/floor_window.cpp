// The floor of the start-up benchmark: about the least any Qt Widgets program of
// machcalc's shape does before its window is up. A window of machcalc's first size
// with a tab widget of four pages and 60 controls with Chinese texts; like machcalc's,
// its first page shows no picture, and a later page a 900 × 350 JPEG (an embedded
// resource) stretched over its label.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One page of 15 controls: a caption, boxes with their labels, choices and a button.
QWidget* page(const QString& topic, bool with_picture) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    if (with_picture) {
        auto* picture = new QLabel;
        picture->setPixmap(QPixmap(QStringLiteral(":/floor/picture.jpg")));
        picture->setScaledContents(true);
        picture->setFixedSize(320, 124);
        layout->addWidget(picture);
    } else {
        layout->addWidget(new QLabel(QStringLiteral("请输入%1参数").arg(topic)));
    }
    auto* form = new QFormLayout;
    form->setSpacing(2);
    for (const QString& caption : {QStringLiteral("长度：(mm)"), QStringLiteral("宽度：(mm)"),
                                   QStringLiteral("厚度：(mm)")})
        form->addRow(new QLabel(caption), new QLineEdit);
    auto* material = new QComboBox;
    material->addItems({QStringLiteral("紫铜"), QStringLiteral("45"), QStringLiteral("铝"),
                        QStringLiteral("黄铜"), QStringLiteral("不锈钢")});
    form->addRow(new QLabel(QStringLiteral("材料比重：")), material);
    layout->addLayout(form);
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QRadioButton(QStringLiteral("实心")));
    choices->addWidget(new QRadioButton(QStringLiteral("空心")));
    choices->addWidget(new QCheckBox(QStringLiteral("圆弧")));
    layout->addLayout(choices);
    layout->addWidget(new QPushButton(QStringLiteral("计算")));
    layout->addWidget(new QLabel(QStringLiteral("%1结果：").arg(topic)));
    layout->addStretch();
    return page;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTabWidget window;
    window.setWindowTitle(QStringLiteral("下限"));
    window.addTab(page(QStringLiteral("材料"), false), QStringLiteral("材料重量"));
    window.addTab(page(QStringLiteral("下刀"), false), QStringLiteral("下刀角度"));
    window.addTab(page(QStringLiteral("三角"), true), QStringLiteral("三角函数"));
    window.addTab(page(QStringLiteral("关于"), false), QStringLiteral("关于"));
    window.setFixedSize(340, 335);
    window.show();
    return app.exec();
}
