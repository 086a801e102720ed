/*
 * Checks how objects and components are found, across scenes, below an object and up the parent
 * chain, and how a cloned tree is wired to itself. Global lookups see active objects alone and go
 * through the scenes in load order, each depth first. Lookups by path below an object also find
 * inactive ones, and component lookups downwards do so on request. Names and tags are repeated on
 * purpose, so that the result shows which object came first.
 */
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The number tells which object's component a lookup returned.
class Marker : public Component {
public:
    explicit Marker(int id = 0) : id(id) {}
    int id;
};

class Finding : public test::EngineFixture {};

TEST_F(Finding, GlobalFindSeesActiveObjectsInSceneThenHierarchyOrder) {
    // Starts as true, so the false expected below proves that the builder ran and that its lookup
    // found nothing: objects of a scene still being built are hidden from Find.
    bool visibleWhileBuilding = true;
    SceneManager::RegisterBuilder("First", [&](Scene&) {
        GameObject* root = GameObject::Create("Root");
        // The first scene's Hidden is inactive and the second's is active, so Find has to pass
        // over the earlier one and go on to the next scene.
        GameObject::Create("Hidden", root)->SetActive(false);
        GameObject::Create("Item", root)->SetTag("Pick");
        visibleWhileBuilding = GameObject::Find("Root") != nullptr;
    });
    SceneManager::RegisterBuilder("Second", [](Scene&) {
        GameObject::Create("Item")->SetTag("Pick");
        GameObject::Create("Hidden");
    });
    SceneManager::LoadScene("First");
    Scene* second = SceneManager::LoadScene("Second", LoadSceneMode::Additive);

    GameObject* firstItem = GameObject::Find("Item");
    ASSERT_NE(firstItem, nullptr);
    EXPECT_EQ(firstItem->scene()->name(), "First");
    EXPECT_EQ(GameObject::Find("Hidden")->scene(), second);
    EXPECT_FALSE(visibleWhileBuilding);

    auto picked = GameObject::FindGameObjectsWithTag("Pick");
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0], firstItem);
    EXPECT_EQ(picked[1]->scene(), second);
    EXPECT_EQ(GameObject::FindWithTag("Pick"), firstItem);

    // With the first Item inactive, the same lookups fall through to the one in the second scene.
    firstItem->SetActive(false);
    EXPECT_EQ(GameObject::Find("Item")->scene(), second);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Pick").size(), 1u);
}

// One walk for many names gives what Find gives name by name: the first active object in scene and then
// hierarchy order, repeated names alike, a null for names only inactive objects (or none) carry.
TEST_F(Finding, FindEachGivesWhatFindGivesForEveryName) {
    SceneManager::RegisterBuilder("First", [](Scene&) {
        GameObject* root = GameObject::Create("Root");
        GameObject::Create("Hidden", root)->SetActive(false);
        // This Item lies deeper than the next one but comes first, because Branch and what is
        // below it are walked before root's next child. A search level by level would pick the
        // other.
        GameObject::Create("Item", GameObject::Create("Branch", root));
        GameObject::Create("Item", root);
    });
    SceneManager::RegisterBuilder("Second", [](Scene&) {
        GameObject::Create("Item");
        GameObject::Create("Hidden");
        GameObject::Create("Last");
    });
    SceneManager::LoadScene("First");
    SceneManager::LoadScene("Second", LoadSceneMode::Additive);

    // The lists cover no names at all, a name given twice, names out of hierarchy order, and names
    // that nothing carries. The result has one entry per name, in the order asked.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"Item"},
        {"Last", "Item", "Hidden", "Root", "Item", "Missing", ""},
        {"Missing", "Missing"},
    };
    for (const auto& names : cases) {
        std::vector<GameObject*> expected;
        // The expected list comes from Find itself, so this loop proves agreement alone; the
        // checks after it pin which Item both of them return.
        for (const auto& name : names) expected.push_back(GameObject::Find(name));
        EXPECT_EQ(GameObject::FindEach(names), expected) << names.size() << " names";
    }
    GameObject* item = GameObject::Find("Item");
    EXPECT_EQ(item->transform()->parent()->gameObject()->name(), "Branch");
    item->SetActive(false);
    EXPECT_EQ(GameObject::FindEach({"Item"}).front(), GameObject::Find("Item"));
    EXPECT_NE(GameObject::Find("Item"), item);
}

// The first segment of a path may match at any depth, and each later one must be a direct child.
// "Header/Title" therefore works from the screen, while "Panel/Title" fails because Header lies
// between them.
TEST_F(Finding, FindUnderObjectSearchesItsWholeSubtree) {
    GameObject* screen = GameObject::Create("Screen");
    GameObject* panel = GameObject::Create("Panel", screen);
    GameObject* header = GameObject::Create("Header", panel);
    GameObject* title = GameObject::Create("Title", header);
    // A second Title outside the screen's subtree, which a search that left the subtree could
    // return.
    GameObject::Create("Title", GameObject::Create("Elsewhere"));
    header->SetActive(false);

    EXPECT_EQ(screen->FindChild("Title"), title); // deep and inactive
    EXPECT_EQ(screen->FindChild("Header/Title"), title);
    EXPECT_EQ(screen->FindChild("Panel/Header/Title"), title);
    EXPECT_EQ(screen->FindChild("Panel/Title"), nullptr); // later segments are direct children
    EXPECT_EQ(screen->FindChild("Screen"), nullptr);      // not the object itself
    EXPECT_EQ(screen->transform()->Find("Header/Title"), title->transform());
}

TEST_F(Finding, ComponentLookupsWalkTheHierarchy) {
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle", root);
    GameObject* leaf = GameObject::Create("Leaf", middle);
    GameObject* other = GameObject::Create("Other", root);
    middle->AddComponent<Marker>(1);
    leaf->AddComponent<Marker>(2);
    other->AddComponent<Marker>(3);

    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 1);
    // The search upwards begins with the object itself, so the leaf finds its own 2 and not the 1
    // above it. Root has no marker and no parent, and gets null.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->id, 2);
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform());
    EXPECT_EQ(root->GetComponentInParent<Marker>(), nullptr);

    // An inactive middle also hides the leaf below it, although the leaf itself was not switched
    // off. That leaves marker 3, unless the caller asks for inactive objects too.
    middle->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 3);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, 1);
    std::vector<int> ids;
    for (Marker* marker : root->GetComponentsInChildren<Marker>(true)) ids.push_back(marker->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
}

// Points at a part of its own template; clones must point at their own part.
class Row : public Component {
public:
    // The copy constructor takes over each field as it is, so right after this the references
    // still point into the template and awakeCount holds the template's count. RemapReferences has
    // to repair the former.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Row>(*this); }
    void RemapReferences(const CloneMap& map) override {
        // An object inside the cloned tree is exchanged for its copy, and one outside it comes
        // back unchanged. A reference field added here needs its own line, or clones will share
        // the template's object.
        label = map.Map(label);
        owner = map.Map(owner);
    }
    void Awake() override { ++awakeCount; }
    GameObject* label = nullptr;
    Ref<GameObject> owner;
    int awakeCount = 0;
    int value = 0;
};

TEST_F(Finding, InstantiateClonesTreeCopiesCloneableComponentsAndRemapsReferences) {
    GameObject* list = GameObject::Create("List");
    GameObject* outside = GameObject::Create("Outside");
    GameObject* templateRow = GameObject::Create("Row");
    templateRow->transform()->SetLocalPosition({0, 5, 0});
    templateRow->SetTag("Row");
    GameObject* label = GameObject::Create("Label", templateRow);
    Row* row = templateRow->AddComponent<Row>();
    row->label = label;
    // The owner lies outside the template's tree, so the clone has to keep pointing at this same
    // object, unlike its label.
    row->owner = outside;
    row->value = 7;
    templateRow->AddComponent<Marker>(9); // no Clone: stays behind

    // Given a component, Instantiate clones the whole object it sits on and returns the matching
    // component of the copy. The local position is kept, though the copy gets a new parent.
    Row* clone = Object::Instantiate(*row, list);
    ASSERT_NE(clone, nullptr);
    GameObject* cloneObject = clone->gameObject();
    EXPECT_EQ(cloneObject->name(), "Row(Clone)");
    EXPECT_EQ(cloneObject->tag(), "Row");
    EXPECT_EQ(cloneObject->parent(), list);
    EXPECT_EQ(cloneObject->transform()->localPosition(), glm::vec3(0, 5, 0));
    EXPECT_EQ(clone->value, 7);
    EXPECT_EQ(clone->awakeCount, row->awakeCount + 1); // copied, then its own Awake
    EXPECT_EQ(clone->label, cloneObject->FindChild("Label"));
    EXPECT_NE(clone->label, label);
    EXPECT_EQ(clone->owner.Get(), outside);
    EXPECT_EQ(cloneObject->GetComponent<Marker>(), nullptr);
}

} // namespace
