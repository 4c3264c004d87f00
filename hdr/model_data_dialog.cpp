#include "hdr/model_data_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using didactics::reflectance::AnalyticModel;
using didactics::reflectance::ModelInfo;
using didactics::reflectance::ModelParameter;

namespace {

bool Logarithmic(const ModelParameter& parameter) {
    return parameter.Field.Min > 0.0 && parameter.Field.Max / parameter.Field.Min >= 100.0;
}

}  // namespace

double ModelDataDialog::ValueAt(const ModelParameter& parameter, int position) {
    const double t = std::clamp(position, 0, kSteps) / static_cast<double>(kSteps);
    const double low = parameter.Field.Min, high = parameter.Field.Max;
    const double value =
        Logarithmic(parameter) ? low * std::pow(high / low, t) : low + (high - low) * t;
    return std::clamp(value, low, high);
}

int ModelDataDialog::PositionOf(const ModelParameter& parameter, double value) {
    const double low = parameter.Field.Min, high = parameter.Field.Max;
    const double t = Logarithmic(parameter) ? std::log(value / low) / std::log(high / low)
                                            : (value - low) / (high - low);
    return std::clamp(static_cast<int>(std::lround(t * kSteps)), 0, kSteps);
}

ModelDataDialog::ModelDataDialog(QWidget* parent)
    : QDialog(parent), model_(didactics::reflectance::ModelKind::OrenNayar) {
    setWindowTitle(tr("New model data set"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    ModelChoice = new QComboBox(this);
    for (const ModelInfo& info : didactics::reflectance::Models()) {
        ModelChoice->addItem(QCoreApplication::translate("didactics::Models", info.Title.data()));
        ModelChoice->setItemData(ModelChoice->count() - 1,
                                 QString::fromUtf8(info.Law.data(), info.Law.size()),
                                 Qt::ToolTipRole);
    }
    top->addRow(tr("Model:"), ModelChoice);
    layout->addLayout(top);
    rows_ = new QFormLayout;
    layout->addLayout(rows_);
    auto* note = new QLabel(
        tr("The model's reflectance factor (π × BRDF) towards the data set's directions, shown "
           "at once; Save… writes it as a data folder."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    SaveButton = buttons->addButton(tr("Save…"), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        if (SaveRequested) SaveRequested();
    });
    connect(ModelChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (building_ || index < 0) return;
        model_ = AnalyticModel(didactics::reflectance::Models()[index].Kind);
        Rebuild();
        if (Changed) Changed(model_);
    });
    ModelChoice->setCurrentIndex(static_cast<int>(model_.Kind()));
    Rebuild();
    setMinimumWidth(420);
}

void ModelDataDialog::SetModel(const AnalyticModel& model) {
    model_ = model;
    building_ = true;
    ModelChoice->setCurrentIndex(static_cast<int>(model.Kind()));
    building_ = false;
    Rebuild();
    if (Changed) Changed(model_);
}

void ModelDataDialog::Rebuild() {
    building_ = true;
    while (rows_->rowCount() > 0) rows_->removeRow(0);
    Sliders.clear();
    ValueLabels.clear();
    const auto parameters = model_.Info().Parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const ModelParameter& parameter = parameters[i];
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* slider = new QSlider(Qt::Horizontal, row);
        slider->setRange(0, kSteps);
        slider->setValue(PositionOf(parameter, model_.Value(i)));
        const QString help =
            QCoreApplication::translate("didactics::Settings", parameter.Field.Help.data());
        slider->setToolTip(help);
        slider->setAccessibleName(
            QString::fromUtf8(parameter.Field.Name.data(), parameter.Field.Name.size()));
        slider->setAccessibleDescription(help);
        auto* value = new QLabel(row);
        value->setMinimumWidth(90);
        line->addWidget(slider, 1);
        line->addWidget(value);
        rows_->addRow(
            QString::fromUtf8(parameter.Field.Name.data(), parameter.Field.Name.size()) + ":", row);
        Sliders.push_back(slider);
        ValueLabels.push_back(value);
        ShowValue(i);
        connect(slider, &QSlider::valueChanged, this, [this, i](int position) {
            if (building_) return;
            model_.SetValue(i, ValueAt(model_.Info().Parameters[i], position));
            ShowValue(i);
            if (Changed) Changed(model_);
        });
    }
    building_ = false;
}

void ModelDataDialog::ShowValue(size_t i) {
    const ModelParameter& parameter = model_.Info().Parameters[i];
    QString text = QLocale().toString(model_.Value(i), 'g', 3);
    if (parameter.Unit == "degrees") text += "°";
    ValueLabels[i]->setText(text);
}
