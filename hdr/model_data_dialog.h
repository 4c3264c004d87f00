// "File / New model data set…" of the HDR window: an analytic model chosen
// from the list, its parameters on sliders. Every move shows the model at
// once in the window (Changed); Save… writes it as a data folder.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "reflectance/analytic_models.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QSlider;

class ModelDataDialog : public QDialog {
    Q_OBJECT
public:
    // Slider positions per parameter range.
    static constexpr int kSteps = 1000;

    explicit ModelDataDialog(QWidget* parent = nullptr);

    QComboBox* ModelChoice = nullptr;  // the models in the order of the table
    std::vector<QSlider*> Sliders;     // one per parameter of the chosen model
    std::vector<QLabel*> ValueLabels;  // each slider's value with its unit
    QPushButton* SaveButton = nullptr;

    // The model the controls describe.
    const didactics::reflectance::AnalyticModel& Model() const { return model_; }
    // Chooses the model and puts the sliders at its values.
    void SetModel(const didactics::reflectance::AnalyticModel& model);

    // Told of every change of the model or of a parameter.
    std::function<void(const didactics::reflectance::AnalyticModel&)> Changed;
    // Save… pressed.
    std::function<void()> SaveRequested;

    // A parameter's value at a slider position and back: evenly over the
    // range, or evenly in its logarithm where the range spans two decades or
    // more (an exponent, a roughness).
    static double ValueAt(const didactics::reflectance::ModelParameter& parameter, int position);
    static int PositionOf(const didactics::reflectance::ModelParameter& parameter, double value);

private:
    void Rebuild();
    void ShowValue(size_t i);

    didactics::reflectance::AnalyticModel model_;
    QFormLayout* rows_ = nullptr;
    bool building_ = false;
};
