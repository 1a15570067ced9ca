// The scene module: the 3-D model window's view drawn by Qt 3D
// (ui/model3d/ModelScene.h), which the application loads with the first
// 3-D model window.

#include "ui/model3d/SceneModuleTable.h"

#include <QColor>
#include <QWidget>
#include <Qt3DCore/QAttribute>
#include <Qt3DCore/QBuffer>
#include <Qt3DCore/QEntity>
#include <Qt3DCore/QGeometry>
#include <Qt3DExtras/QForwardRenderer>
#include <Qt3DExtras/QOrbitCameraController>
#include <Qt3DExtras/QPerVertexColorMaterial>
#include <Qt3DExtras/QPhongMaterial>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QDirectionalLight>
#include <Qt3DRender/QGeometryRenderer>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

class CQt3dModelScene : public CModelScene {
public:
    CQt3dModelScene(QWidget* parent, bool drawn)
    {
        if (!drawn) {
            m_ownCamera = std::make_unique<Qt3DRender::QCamera>();
            m_camera = m_ownCamera.get();
            return;
        }
        m_window = new Qt3DExtras::Qt3DWindow;
        m_window->defaultFrameGraph()->setClearColor(QColor(236, 240, 244));
        m_root = new Qt3DCore::QEntity;
        auto* lightEntity = new Qt3DCore::QEntity(m_root);
        auto* light = new Qt3DRender::QDirectionalLight(lightEntity);
        light->setWorldDirection(QVector3D(-0.4f, -0.6f, -1.0f));
        lightEntity->addComponent(light);
        m_camera = m_window->camera();
        auto* controller = new Qt3DExtras::QOrbitCameraController(m_root);
        controller->setCamera(m_camera);
        controller->setLinearSpeed(400.0f);
        controller->setLookSpeed(180.0f);
        m_window->setRootEntity(m_root);
        // The container owns the window, the parent the container.
        m_widget = QWidget::createWindowContainer(m_window, parent);
        m_widget->setMinimumSize(200, 150);
    }

    QWidget* Widget() override { return m_widget; }
    Qt3DRender::QCamera* Camera() override { return m_camera; }
    Qt3DExtras::Qt3DWindow* Window() override { return m_window; }

    void Show(const SolidMesh& mesh, const std::vector<float>& colours) override
    {
        if (m_window == nullptr)
            return;
        delete m_model;
        m_model = nullptr;
        if (mesh.triangles.empty())
            return;
        m_model = new Qt3DCore::QEntity(m_root);
        auto* geometry = new Qt3DCore::QGeometry(m_model);
        const auto floats = [](const std::vector<float>& values) {
            return QByteArray(reinterpret_cast<const char*>(values.data()),
                              static_cast<qsizetype>(values.size() * sizeof(float)));
        };
        const auto addVertexAttribute = [&](const QString& name, const std::vector<float>& values) {
            auto* buffer = new Qt3DCore::QBuffer(geometry);
            buffer->setData(floats(values));
            auto* attribute = new Qt3DCore::QAttribute(geometry);
            attribute->setName(name);
            attribute->setVertexBaseType(Qt3DCore::QAttribute::Float);
            attribute->setVertexSize(3);
            attribute->setAttributeType(Qt3DCore::QAttribute::VertexAttribute);
            attribute->setBuffer(buffer);
            attribute->setByteStride(3 * sizeof(float));
            attribute->setCount(static_cast<uint>(mesh.VertexCount()));
            geometry->addAttribute(attribute);
        };
        addVertexAttribute(Qt3DCore::QAttribute::defaultPositionAttributeName(), mesh.positions);
        addVertexAttribute(Qt3DCore::QAttribute::defaultNormalAttributeName(), mesh.normals);
        auto* indexBuffer = new Qt3DCore::QBuffer(geometry);
        indexBuffer->setData(
            QByteArray(reinterpret_cast<const char*>(mesh.triangles.data()),
                       static_cast<qsizetype>(mesh.triangles.size() * sizeof(std::uint32_t))));
        auto* indices = new Qt3DCore::QAttribute(geometry);
        indices->setAttributeType(Qt3DCore::QAttribute::IndexAttribute);
        indices->setVertexBaseType(Qt3DCore::QAttribute::UnsignedInt);
        indices->setBuffer(indexBuffer);
        indices->setCount(static_cast<uint>(mesh.triangles.size()));
        geometry->addAttribute(indices);
        auto* renderer = new Qt3DRender::QGeometryRenderer(m_model);
        renderer->setGeometry(geometry);
        renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::Triangles);
        m_model->addComponent(renderer);
        if (colours.size() == mesh.positions.size()) {
            addVertexAttribute(Qt3DCore::QAttribute::defaultColorAttributeName(), colours);
            m_model->addComponent(new Qt3DExtras::QPerVertexColorMaterial(m_model));
            return;
        }
        auto* material = new Qt3DExtras::QPhongMaterial(m_model);
        material->setDiffuse(QColor(196, 150, 92));
        material->setAmbient(QColor(90, 70, 45));
        material->setShininess(20.0f);
        m_model->addComponent(material);
    }

    void Frame(float radius) override
    {
        // The aspect ratio stays the view's (it sets it as it is resized).
        m_camera->lens()->setPerspectiveProjection(40.0f, m_camera->aspectRatio(),
                                                   radius * 0.05f, radius * 20.0f);
        m_camera->setPosition(QVector3D(radius * 1.2f, -radius * 2.4f, radius * 2.2f));
        m_camera->setUpVector(QVector3D(0.0f, 0.0f, 1.0f));
        m_camera->setViewCenter(QVector3D(0.0f, 0.0f, 0.0f));
    }

private:
    QWidget* m_widget = nullptr;  // owned by the window's widget
    Qt3DExtras::Qt3DWindow* m_window = nullptr;
    Qt3DCore::QEntity* m_root = nullptr;
    Qt3DCore::QEntity* m_model = nullptr;
    std::unique_ptr<Qt3DRender::QCamera> m_ownCamera;  // where nothing is drawn
    Qt3DRender::QCamera* m_camera = nullptr;
};

CModelScene* NewScene(QWidget* parent, bool drawn)
{
    return new CQt3dModelScene(parent, drawn);
}

constexpr SceneModuleTable kTable{kSceneModuleVersion, sizeof(SolidMesh), &NewScene};

}  // namespace

extern "C" __attribute__((visibility("default"))) const SceneModuleTable* tavra_scene_module_table()
{
    return &kTable;
}
