// The UI model's frame work: layout, drawing, hit test and pointer routing.
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/NullTextureRegistry.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// ============================================================================================
// Registry of UI systems by world
// ============================================================================================

UISystem* UISystem::Of(const World& world) {
  // Gives null when the world holds no UI system yet, so callers test the result before using it.
  return world.FindExtension<UISystem>();
}

// A system that is already there is returned with its options untouched; the default options apply
// only when this call creates one.
UISystem& UISystem::Ensure(World& world) {
  if (UISystem* ui = Of(world)) return *ui;
  return world.EmplaceExtension<UISystem>(world, UISystemOptions{});
}

UISystem& UISystem::Install(World& world, UISystemOptions options) {
  if (UISystem* ui = Of(world)) {
    // The options are swapped inside the existing object, so references to it and its frame hooks
    // stay in place. The sprite store was built from the old options and is dropped, and the next
    // call of sprites() builds a new one.
    ui->options_ = std::move(options);
    ui->sprites_.reset();
    ui->Invalidate();
    return *ui;
  }
  return world.EmplaceExtension<UISystem>(world, std::move(options));
}

// Asking for a measurer does not create a UI system. Worlds without one share a single fixed
// measurer, made on the first such call.
render::TextMeasurer& TextMeasurerFor(World& world) {
  if (UISystem* ui = UISystem::Of(world)) return ui->measurer();
  static render::FixedTextMeasurer fixed;
  return fixed;
}

UISystem::UISystem(World& world, UISystemOptions options)
    : world_(world), options_(std::move(options)) {
  RegisterComponents();
  // Event systems enabled before the UI system existed.
  for (EventSystem* es : world_.FindObjectsOfType<EventSystem>())
    if (es->isActiveAndEnabled()) eventSystems_.push_back(es);
  // The three callbacks capture this, so the system must stay at its address for as long as the
  // hooks are registered.
  hooks_.push_back(world_.AddFrameHook(FramePhase::Input, [this] { ProcessInput(); }));
  hooks_.push_back(world_.AddFrameHook(FramePhase::Layout, [this] { Layout(); }));
  hooks_.push_back(world_.AddFrameHook(FramePhase::Draw, [this] { Draw(); }));
}

UISystem::~UISystem() = default;

// A measurer from the options wins on each call. The fallback is made on first need and kept in a
// member, so the returned reference outlives the call.
render::TextMeasurer& UISystem::measurer() {
  if (options_.measurer) return *options_.measurer;
  if (!fallbackMeasurer_) fallbackMeasurer_ = std::make_unique<render::FixedTextMeasurer>();
  return *fallbackMeasurer_;
}

// The pointer may be null, in which case sprites() falls back to the null registry. The current
// store was built on the former registry and has to go before anyone asks for another sprite.
void UISystem::SetTextures(render::TextureRegistry* t) {
  options_.textures = t;
  sprites_.reset();
  Invalidate();
}

namespace {

// A running digest of plain values.
struct Digest {
  uint64_t h = 1469598103934665603ull;
  template <typename T>
  void Add(const T& v) {
    // Hashes the raw bytes of the value, so T must be a plain type without padding. A pointer adds
    // its address, not what it points at. Each byte is mixed in before the multiply, which makes
    // the order of the calls count.
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    for (size_t i = 0; i < sizeof(T); ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  // For a string this overload is chosen over the template, which would hash the string object's
  // own bytes instead of its text. The length goes in first so that neighbouring strings cannot
  // run together: "ab" then "c" differs from "a" then "bc".
  void Add(const std::string& s) {
    Add(s.size());
    for (char c : s) Add(c);
  }
};

}  // namespace

// Digests fields that are read as plain members, so that a write to one is noticed even when the
// world's change count stands still. A record fills just the lists its work depends on, and an
// empty list adds nothing: layout fills the scalers, drawing fills the other four.
uint64_t UISystem::Kept::Fields() const {
  Digest d;
  for (const Graphic* g : graphics) d.Add(g->canvasRendererAlpha);
  for (const Text* t : texts) {
    d.Add(t->lineSpacing), d.Add(t->fontStyle), d.Add(t->horizontalOverflow);
    d.Add(t->verticalOverflow), d.Add(t->supportRichText);
  }
  for (const Canvas* c : canvases) {
    d.Add(c->renderMode), d.Add(c->worldCamera.Get()), d.Add(c->planeDistance);
    d.Add(c->overrideSorting), d.Add(c->sortingOrder), d.Add(c->sortingLayerName);
  }
  for (const Camera* c : cameras) {
    d.Add(c->orthographicSize), d.Add(c->nearClipPlane), d.Add(c->farClipPlane);
    d.Add(c->depth), d.Add(c->viewportRect), d.Add(c->isMain);
  }
  for (const CanvasScaler* s : scalers) {
    d.Add(s->uiScaleMode), d.Add(s->referenceResolution), d.Add(s->screenMatchMode);
    d.Add(s->matchWidthOrHeight), d.Add(s->scaleFactor);
  }
  return d.h;
}

bool UISystem::Unchanged(const Kept& kept) const {
  // The order of the tests matters. Fields() reads through raw component pointers and costs the
  // most, so it runs last, once the flag, the change count and the screen size have all matched.
  return kept.valid && kept.changes == world_.changeCount() &&
         kept.width == world_.screen().width() && kept.height == world_.screen().height() &&
         kept.fields == kept.Fields();
}

// Call this after the work is done and the lists are filled. The digest covers the lists as they
// are now, and a change count read at the end includes the changes the work itself made, which
// would otherwise cause a needless second run.
void UISystem::Keep(Kept& kept) const {
  kept.valid = true;
  kept.changes = world_.changeCount();
  kept.width = world_.screen().width();
  kept.height = world_.screen().height();
  kept.fields = kept.Fields();
}

SpriteStore& UISystem::sprites() {
  // Built on first use, so the textures and the atlas reader may still be replaced before that
  // without any cost.
  if (!sprites_) {
    if (!options_.textures) {
      // No picture store: sprites resolve to none rather than crash.
      static render::NullTextureRegistry none;
      sprites_ = std::make_unique<SpriteStore>(none, options_.readAtlas);
    } else {
      sprites_ = std::make_unique<SpriteStore>(*options_.textures, options_.readAtlas);
    }
  }
  return *sprites_;
}

// ============================================================================================
// Collecting the drawn tree
// ============================================================================================

namespace {

// One graphic met by the walk, with everything it inherits already worked out: transform, alpha,
// clip and hit state. It names its batch by index because the batch vector grows during the walk
// and would invalidate pointers.
struct Element {
  Graphic* graphic;
  RectTransform* rect;
  Canvas* canvas;  // nearest canvas
  int batch;
  Affine toScreen;           // the element's own space → screen pixels (origin bottom-left)
  Rect local;                // its rectangle in its own space
  float alpha;               // groups above times its own
  std::optional<Rect> clip;  // screen pixels, origin bottom-left
  bool hittable;             // under a raycaster and not under a group letting hits through
  bool text;
  bool drawn;  // false for a mask that hides its own graphic
};

// A unit of sorting: batches are ordered against each other, while the elements inside one keep
// the order of the walk. Either canvas or renderer is set, and the renderer kind holds no
// elements.
struct Batch {
  Canvas* canvas = nullptr;      // a root or sorting-overriding canvas
  Renderer* renderer = nullptr;  // or a renderer outside the canvases
  bool overlay = false;
  int layer = 0;
  int order = 0;
  int seq = 0;
  Affine rootToScreen;  // the root canvas's own space → screen
  float rootUnit = 1;   // screen pixels per root canvas unit
  Camera* camera = nullptr;
  // Indices into Collected::elements. Parents come before their children, so children are drawn
  // over them.
  std::vector<int> elements;
};

// The components of one object the walks care about.
struct Parts {
  Canvas* canvas = nullptr;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  RectMask2D* mask = nullptr;
  RectTransform* rect = nullptr;
  bool raycaster = false;
  bool hidesGraphic = false;
  bool text = false;
  bool hasOther = false;  // some non-UI component (a renderer, perhaps)
};

// Gathers an object's parts in one pass, using the kind bits to pick the static casts. For canvas,
// graphic, group and mask the first enabled component wins.
Parts Scan(const Object& o) {
  Parts p;
  for (size_t i = 0; i < o.componentCount(); ++i) {
    Component* c = o.GetComponentAt(i);
    auto* ub = UIBehaviour::From(c);
    if (!ub) {
      p.hasOther = true;
      continue;
    }
    unsigned k = ub->uiKind();
    // Taken before the enabled test on purpose: a disabled rect transform still gives the object
    // its rectangle, and the children are placed against that.
    if (k & UIBehaviour::kRect) p.rect = static_cast<RectTransform*>(ub);
    if (!ub->enabled()) continue;
    if ((k & UIBehaviour::kCanvas) && !p.canvas) p.canvas = static_cast<Canvas*>(ub);
    if ((k & UIBehaviour::kGraphic) && !p.graphic) {
      p.graphic = static_cast<Graphic*>(ub);
      p.text = (k & UIBehaviour::kText) != 0;
    }
    if ((k & UIBehaviour::kGroup) && !p.group) p.group = static_cast<CanvasGroup*>(ub);
    if ((k & UIBehaviour::kRectMask) && !p.mask) {
      p.mask = static_cast<RectMask2D*>(ub);
      // A component with the kMask bit is a rect mask that can also hide its own graphic. The
      // graphic is then still collected, with drawn set to false, so it can take hits.
      if (k & UIBehaviour::kMask) p.hidesGraphic = !static_cast<Mask*>(ub)->showMaskGraphic;
    }
    if (k & UIBehaviour::kRaycaster) p.raycaster = true;
  }
  return p;
}

// World → screen through a camera, as an affine map (orthographic projection is one).
Affine Projection(const Camera& cam) {
  // Probes the camera with the origin and the three unit points. The differences are the matrix
  // columns and the origin is the translation. If the origin lands on (400, 300) and one unit is
  // 50 pixels, the point (2, 1, 0) maps to (2*50+400, 1*50+300) = (500, 350).
  Vector3 o = cam.WorldToScreenPoint({0, 0, 0});
  Vector3 x = cam.WorldToScreenPoint({1, 0, 0}) - o;
  Vector3 y = cam.WorldToScreenPoint({0, 1, 0}) - o;
  Vector3 z = cam.WorldToScreenPoint({0, 0, 1}) - o;
  Affine a;
  float rows[3][4] = {{x.x, y.x, z.x, o.x}, {x.y, y.y, z.y, o.y}, {x.z, y.z, z.z, o.z}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) a.m[r][c] = rows[r][c];
  return a;
}

// The upright box around the four transformed corners. For a turned rectangle it is larger than
// the shape: a 100 by 100 square turned by 45 degrees gives a box about 141 wide. A turned mask
// therefore clips to this box and not to its own outline.
Rect Bounds(const Affine& toScreen, const Rect& r) {
  Vector2 c[4] = {toScreen.Apply2(r.xMin(), r.yMin()), toScreen.Apply2(r.xMin(), r.yMax()),
                  toScreen.Apply2(r.xMax(), r.yMax()), toScreen.Apply2(r.xMax(), r.yMin())};
  float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (auto& v : c) {
    x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
    x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  // No clip so far means unlimited, so the new rectangle stands alone.
  if (!a) return b;
  float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
  float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
  // Rectangles that do not meet give a size of zero rather than no value, because no value would
  // mean no clipping. With x ranges 0..100 and 150..200, x0 is 150 and x1 is 100, so x1 is raised
  // to 150 and the width is 0.
  if (x1 < x0) x1 = x0;
  if (y1 < y0) y1 = y0;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

struct UISystem::Collected {
  std::vector<Element> elements;
  std::vector<Batch> batches;
  std::vector<int> order;  // batch indices in drawing order
};

// Walks the active objects depth first and fills the elements and batches, then sorts the batch
// indices. Both Draw and RaycastAll start from this result, so what is hit follows what is drawn.
void UISystem::Collect(Collected& out) {
  // What a parent hands down. Visit takes it by value, so the changes an object makes reach its
  // own subtree but not its siblings.
  struct State {
    int batch = -1;
    Affine world;     // parent's space → world
    Affine proj;      // world → screen for the current root canvas
    Rect parentRect;  // parent's rectangle (size 0 without a rect transform)
    Canvas* canvas = nullptr;
    std::optional<Rect> clip;
    float alpha = 1;
    bool hittable = false;
    bool blocked = false;
  };
  struct Walker {
    Collected& out;
    int seq = 0;
    void Visit(Object* o, State st) {
      // Leaving here skips the whole subtree, not just this object.
      if (!o->activeInHierarchy()) return;
      Parts parts = Scan(*o);
      Affine world = st.world * Affine::Local(*o);
      // Without a rect transform the rectangle is empty, and the children's rectangles are then
      // worked out against a parent of size zero.
      Rect rect = parts.rect ? parts.rect->RectIn(st.parentRect) : Rect{};
      if (parts.canvas) {
        // A batch index below zero means that no canvas has been met on the way down.
        bool root = st.batch < 0;
        // A root canvas starts afresh: groups, clips and hit state from the objects above it do
        // not reach in. A group on the canvas object itself still counts, as it is applied further
        // down. Without a render camera the projection is the identity, so world units are screen
        // pixels.
        if (root) {
          Camera* cam = parts.canvas->renderCamera();
          st.proj = cam ? Projection(*cam) : Affine{};
          st.clip.reset();
          st.alpha = 1;
          st.blocked = false;
          st.hittable = false;
        }
        // A nested canvas that does not override sorting gets no batch of its own. Its elements
        // join the enclosing batch and are sorted with it.
        if (root || parts.canvas->overrideSorting) {
          Batch b;
          b.canvas = parts.canvas;
          Canvas* rootCanvas = root ? parts.canvas : out.batches[st.batch].canvas->rootCanvas();
          // A canvas in camera mode with no camera assigned is treated as an overlay. The root
          // decides this for nested canvases too.
          b.overlay = rootCanvas->renderMode == RenderMode::ScreenSpaceOverlay ||
                      (rootCanvas->renderMode == RenderMode::ScreenSpaceCamera &&
                       !rootCanvas->worldCamera.Get());
          b.layer = parts.canvas->renderLayer();
          b.order = parts.canvas->renderOrder();
          b.seq = seq++;
          b.camera = rootCanvas->renderCamera();
          if (root) {
            b.rootToScreen = st.proj * world;
          } else {
            // Nested batches copy the root's map, because hole masks give their centre and size in
            // the root canvas's units.
            b.rootToScreen = out.batches[st.batch].rootToScreen;
          }
          // Measures one unit along the root's x axis in pixels. If (0, 0) lands on (0, 0) and (1,
          // 0) on (2, 0), rootUnit is 2. The one figure serves both axes.
          Vector2 u0 = b.rootToScreen.Apply2(0, 0), u1 = b.rootToScreen.Apply2(1, 0);
          b.rootUnit = Vector2::Distance(u0, u1);
          out.batches.push_back(std::move(b));
          st.batch = static_cast<int>(out.batches.size()) - 1;
        }
        st.canvas = parts.canvas;
        // Only ever switched on here, so a nested canvas without a raycaster inherits the hit
        // state of the canvas above it.
        if (parts.raycaster) st.hittable = true;
      } else if (st.batch < 0 && parts.hasOther) {
        // Reached only outside any canvas. Each enabled renderer on the object becomes a batch of
        // its own, and st.batch stays below zero so that a canvas further down still counts as a
        // root.
        for (size_t i = 0; i < o->componentCount(); ++i) {
          auto* r = dynamic_cast<Renderer*>(o->GetComponentAt(i));
          if (!r || !r->enabled()) continue;
          Batch b;
          b.renderer = r;
          b.layer = r->sortingLayerID();
          b.order = r->sortingOrder;
          b.seq = seq++;
          out.batches.push_back(std::move(b));
        }
      }
      if (parts.group) {
        // A group that ignores its parents replaces the alpha and the blocked state. Otherwise
        // alphas multiply, so 0.5 inside 0.5 gives 0.25, and a group that lets hits through cannot
        // be undone by an ordinary group below it.
        if (parts.group->ignoreParentGroups) {
          st.alpha = parts.group->alpha();
          st.blocked = !parts.group->blocksRaycasts;
        } else {
          st.alpha *= parts.group->alpha();
          if (!parts.group->blocksRaycasts) st.blocked = true;
        }
      }
      Affine toScreen = st.proj * world;
      if (st.batch >= 0) {
        if (parts.graphic && parts.rect) {
          Element e{parts.graphic,
                    parts.rect,
                    st.canvas,
                    st.batch,
                    toScreen,
                    rect,
                    st.alpha * parts.graphic->canvasRendererAlpha,
                    st.clip,
                    st.hittable && !st.blocked,
                    parts.text,
                    !parts.hidesGraphic};
          out.elements.push_back(e);
          out.batches[st.batch].elements.push_back(static_cast<int>(out.elements.size()) - 1);
        }
        // Narrowed after the element is stored, so a mask clips its children but not its own
        // graphic.
        if (parts.mask && parts.rect) st.clip = Intersect(st.clip, Bounds(toScreen, rect));
      }
      st.world = world;
      st.parentRect = rect;
      for (Object* child : o->children()) Visit(child, st);
    }
  };
  Walker w{out};
  for (Object* root : world_.RootObjects()) w.Visit(root, State{});
  out.order.resize(out.batches.size());
  for (size_t i = 0; i < out.order.size(); ++i) out.order[i] = static_cast<int>(i);
  // Overlays come last whatever their layer or order: an overlay with order 0 is drawn over a
  // camera canvas with order 10. The sequence number settles ties by place in the tree.
  std::stable_sort(out.order.begin(), out.order.end(), [&](int a, int b) {
    const Batch& x = out.batches[a];
    const Batch& y = out.batches[b];
    if (x.overlay != y.overlay) return !x.overlay;
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    return x.seq < y.seq;
  });
}

// ============================================================================================
// Layout
// ============================================================================================

void UISystem::Layout() {
  // Even when the work is skipped the frame is stamped, or Draw would call Layout again in the
  // same frame.
  if (Unchanged(layoutKept_)) {
    laidOutFrame_ = world_.time().frameCount;
    return;
  }
  const Screen& screen = world_.screen();
  float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
  struct Walker {
    float w, h;
    std::vector<const CanvasScaler*>& scalers;
    void Visit(Object* o, bool underRect, bool underCanvas) {
      if (!o->activeInHierarchy()) return;
      Parts parts = Scan(*o);
      // Only the outermost canvas is scaled and fitted to the screen, by its first enabled scaler
      // or by a factor of 1. This comes before Sync below, since the rectangles underneath depend
      // on the canvas rectangle.
      if (!underCanvas && parts.canvas) {
        CanvasScaler* scaler = nullptr;
        for (size_t i = 0; i < o->componentCount() && !scaler; ++i) {
          auto* s = dynamic_cast<CanvasScaler*>(o->GetComponentAt(i));
          if (s && s->enabled()) scaler = s;
        }
        if (scaler) scalers.push_back(scaler);
        parts.canvas->scaleFactor = scaler ? scaler->ScaleFactorFor(w, h) : 1.0f;
        parts.canvas->FitToScreen(w, h);
        underCanvas = true;
      }
      if (parts.rect && !underRect) parts.rect->Sync();  // syncs the whole rect subtree
      bool nowUnder = underRect || parts.rect != nullptr;
      for (Object* child : o->children()) Visit(child, nowUnder, underCanvas);
      // Graphics are rebuilt on the way back up, children before parents. The rects of the subtree
      // have been synced by then.
      if (parts.graphic) parts.graphic->Rebuild();
    }
  };
  // The walker fills this list through a reference, and Keep digests it afterwards. It must be
  // emptied first, or scalers from the last walk would remain in it.
  layoutKept_.scalers.clear();
  Walker walker{w, h, layoutKept_.scalers};
  for (Object* root : world_.RootObjects()) walker.Visit(root, false, false);
  laidOutFrame_ = world_.time().frameCount;
  Keep(layoutKept_);
}

// ============================================================================================
// Drawing
// ============================================================================================

namespace {

render::Rect ToDrawRect(const Rect& r, float screenH) {
  // Turns an origin at the bottom left into one at the top left. With a screen height of 600, a
  // rectangle at y 100 and 50 high has its top at 150 and so starts at 600 - 150 = 450.
  return {r.x, screenH - r.yMax(), r.width, r.height};
}

render::Color ToDrawColor(Color c, float alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}

// Emits at most one command for an element: text, hole mask, quad or mesh. The clip is not handled
// here, so the caller must have set it on the list already.
void DrawElement(const Element& e, const Batch& batch, render::DrawList& dl, float screenH) {
  if (!e.drawn || e.alpha <= 0) return;
  Graphic& g = *e.graphic;
  const float alpha = e.alpha;

  if (e.text) {
    auto& text = static_cast<Text&>(g);
    if (text.text().empty()) return;
    render::TextCommand cmd = text.MakeCommand();
    Rect box = Bounds(e.toScreen, e.local);
    // Text is sent as a box and a font size, so the scale has to be recovered from the boxes. A
    // local height of 50 that covers 100 pixels gives 2, and a font size of 14 becomes 28. Width
    // stands in when the height is zero, and 1 when both are.
    float scale = e.local.height > 0 ? box.height / e.local.height
                                     : (e.local.width > 0 ? box.width / e.local.width : 1.0f);
    cmd.box = ToDrawRect(box, screenH);
    cmd.fontSize *= scale;
    cmd.outlineWidth *= scale;
    cmd.color.a *= alpha;
    cmd.outlineColor.a *= alpha;
    dl.AddText(std::move(cmd));
    return;
  }

  const Material& mat = g.materialForRendering();
  const VertexHelper& vh = g.vertices();
  if (vh.currentVertCount() == 0) return;
  auto toDraw = [&](Vector3 local) {
    Vector2 s = e.toScreen.Apply2(local.x, local.y);
    return render::Point{s.x, screenH - s.y};
  };

  // This branch draws the element's bounding box and ignores its vertices, apart from needing at
  // least one. With a rootUnit of 2, a half width of 40 becomes 80 pixels.
  if (mat.mode() == render::DrawMode::HoleMask) {
    // The hole's centre is given in the root canvas's own units; carry it and its size over.
    render::HoleMask hole = mat.Hole();
    Vector2 c = batch.rootToScreen.Apply2(hole.center.x, hole.center.y);
    hole.center = {c.x, screenH - c.y};
    hole.halfSize = {hole.halfSize.width * batch.rootUnit, hole.halfSize.height * batch.rootUnit};
    hole.radius *= batch.rootUnit;
    render::Rect r = ToDrawRect(Bounds(e.toScreen, e.local), screenH);
    render::QuadCommand q;
    q.corners = {render::Point{r.x, r.y}, render::Point{r.Right(), r.y},
                 render::Point{r.Right(), r.Bottom()}, render::Point{r.x, r.Bottom()}};
    q.color = ToDrawColor(g.color(), alpha);
    q.mode = render::DrawMode::HoleMask;
    q.hole = hole;
    dl.AddQuad(q);
    return;
  }

  // A texture set on the material wins over the graphic's own.
  render::TextureId tex =
      mat.mainTexture() != render::kNoTexture ? mat.mainTexture() : g.mainTexture();
  const auto& v = vh.vertices();
  const auto& idx = vh.indices();
  // Picks out meshes that fit a single quad command: four vertices in two triangles, one colour,
  // and an upright texture rectangle. The positions are not tested, since the quad carries its
  // four corners and may be turned or skewed. Anything else goes out as a mesh.
  bool quad = v.size() == 4 && idx.size() == 6 && idx[0] == 0 && idx[1] == 1 && idx[2] == 2 &&
              idx[3] == 2 && idx[4] == 3 && idx[5] == 0 && v[0].color == v[1].color &&
              v[1].color == v[2].color && v[2].color == v[3].color && v[0].uv0.x == v[1].uv0.x &&
              v[1].uv0.y == v[2].uv0.y && v[2].uv0.x == v[3].uv0.x && v[3].uv0.y == v[0].uv0.y;
  if (quad) {
    render::QuadCommand q;
    // Starts at vertex 1 to match the corner order of the hole mask above: top left, top right,
    // bottom right, bottom left for an upright image.
    q.corners = {toDraw(v[1].position), toDraw(v[2].position), toDraw(v[3].position),
                 toDraw(v[0].position)};
    float u0 = v[0].uv0.x, v0 = v[0].uv0.y, u1 = v[2].uv0.x, v1 = v[2].uv0.y;
    // The texture's v axis is flipped as well. For v from 0 to 0.25, the rectangle starts at 1 -
    // 0.25 = 0.75 and stays 0.25 high.
    q.uv = {u0, 1 - v1, u1 - u0, v1 - v0};
    q.color = ToDrawColor(v[0].color, alpha);
    q.texture = tex;
    q.mode = mat.mode();
    dl.AddQuad(q);
    return;
  }
  render::MeshCommand m;
  m.positions.reserve(v.size());
  for (const UIVertex& vert : v) {
    m.positions.push_back(toDraw(vert.position));
    m.uvs.push_back({vert.uv0.x, 1 - vert.uv0.y});
    m.colors.push_back(ToDrawColor(vert.color, alpha));
  }
  m.indices = idx;
  m.texture = tex;
  m.mode = mat.mode();
  dl.AddMesh(std::move(m));
}

}  // namespace

const render::DrawList& UISystem::Draw() {
  // Makes sure this frame has been laid out, so Draw may also be called outside the frame hooks. A
  // negative frame number means no layout has run yet.
  if (laidOutFrame_ != world_.time().frameCount || laidOutFrame_ < 0) Layout();
  // Renderers outside the canvases are not part of the digest, so a frame that had any of them
  // forces a full redraw the next time. When the list is reused, the presenter is still called
  // with it.
  if (!drewRenderers_ && Unchanged(drawKept_)) {
    if (presenter_) presenter_(drawList_);
    return drawList_;
  }
  drawList_.Clear();
  Collected c;
  Collect(c);
  drewRenderers_ = false;
  float screenH = static_cast<float>(world_.screen().height());
  Camera* main = world_.mainCamera();
  for (int bi : c.order) {
    Batch& b = c.batches[bi];
    if (b.renderer) {
      drewRenderers_ = true;
      // These renderers are drawn through the main camera, so without one they add nothing.
      if (main && b.renderer->isActiveAndEnabled()) b.renderer->DrawTo(drawList_, *main, screenH);
      continue;
    }
    for (int ei : b.elements) {
      // The list records the clip in force with each command: switch it when it changes.
      const Element& e = c.elements[ei];
      std::optional<render::Rect> want;
      if (e.clip) want = ToDrawRect(*e.clip, screenH);
      // An element's clip is already the intersection of the masks above it, so one entry on the
      // stack is enough. Changing it means emptying the stack and pushing the new rectangle.
      if (want != drawList_.CurrentClip()) {
        while (drawList_.ClipDepth() > 0) drawList_.PopClip();
        if (want) drawList_.PushClip(*want);
      }
      DrawElement(e, b, drawList_, screenH);
    }
  }
  while (drawList_.ClipDepth() > 0) drawList_.PopClip();
  // From here on the components this drawing depended on are recorded, so that the next call can
  // tell whether the list still holds. Duplicates do no harm, as they are just digested twice.
  drawKept_.graphics.clear();
  drawKept_.texts.clear();
  drawKept_.canvases.clear();
  drawKept_.cameras.clear();
  for (const Element& e : c.elements) {
    drawKept_.graphics.push_back(e.graphic);
    // Nested canvases drawn inline too: their sorting fields decide whether they stay so.
    if (e.canvas && (drawKept_.canvases.empty() || drawKept_.canvases.back() != e.canvas))
      drawKept_.canvases.push_back(e.canvas);
    if (e.text) drawKept_.texts.push_back(static_cast<const Text*>(e.graphic));
  }
  for (const Batch& b : c.batches) {
    if (b.canvas) drawKept_.canvases.push_back(b.canvas);
    // The root's render mode and camera also decide where a nested batch is drawn, so the root is
    // watched too.
    if (b.canvas && b.canvas->rootCanvas() != b.canvas)
      drawKept_.canvases.push_back(b.canvas->rootCanvas());
    if (b.camera) drawKept_.cameras.push_back(b.camera);
  }
  if (main) drawKept_.cameras.push_back(main);
  Keep(drawKept_);
  if (presenter_) presenter_(drawList_);
  return drawList_;
}

// ============================================================================================
// Hit test
// ============================================================================================

namespace {

// Asks each active filter on the object and on all its ancestors, past any canvas. One refusal is
// enough to drop the hit.
bool PassesFilters(Object& o, Vector2 p, const Camera* cam) {
  for (Object* a = &o; a; a = a->parent()) {
    for (size_t i = 0; i < a->componentCount(); ++i) {
      Component* c = a->GetComponentAt(i);
      // Masks clip through the element's clip rectangle already.
      if (dynamic_cast<RectMask2D*>(c)) continue;
      auto* f = dynamic_cast<ICanvasRaycastFilter*>(c);
      if (f && c->isActiveAndEnabled() && !f->IsRaycastLocationValid(p, cam)) return false;
    }
  }
  return true;
}

}  // namespace

// Collects afresh and goes through batches and elements in reverse drawing order, so the first hit
// is the topmost. Alpha plays no part: a fully transparent graphic can still be hit.
std::vector<RaycastResult> UISystem::RaycastAll(Vector2 p) {
  Collected c;
  Collect(c);
  std::vector<RaycastResult> hits;
  int depth = static_cast<int>(c.elements.size());
  for (auto it = c.order.rbegin(); it != c.order.rend(); ++it) {
    Batch& b = c.batches[*it];
    // The depth drops for skipped elements too, since the step is in the loop header. With three
    // elements the topmost has depth 3 and the bottom one has 1, whether or not the middle one was
    // hit.
    for (auto e = b.elements.rbegin(); e != b.elements.rend(); ++e, --depth) {
      Element& el = c.elements[*e];
      Graphic& g = *el.graphic;
      if (!el.hittable || !g.raycastTarget) continue;
      if (el.clip) {
        const Rect& k = *el.clip;
        if (p.x < k.xMin() || p.x > k.xMax() || p.y < k.yMin() || p.y > k.yMax()) continue;
      }
      // The point is carried back into the element's own space, so a turned element is hit on its
      // true shape and not on its bounding box. No result counts as a miss, and points on the edge
      // count as hits.
      auto local = el.toScreen.Unapply2(p);
      const Rect& r = el.local;
      if (!local || local->x < r.xMin() || local->x > r.xMax() || local->y < r.yMin() ||
          local->y > r.yMax())
        continue;
      Object& o = g.object();
      // Left until last, as it walks all the ancestors.
      if (!PassesFilters(o, p, b.camera)) continue;
      hits.push_back({&o, &g, b.layer, b.order, depth, p});
    }
  }
  return hits;
}

Object* UISystem::HitTest(Vector2 p) {
  auto hits = RaycastAll(p);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

// Under a canvas, an object with a rect transform gives the point midway between two of its
// projected corners, and others give their position. Outside a canvas the main camera projects the
// position, and with no camera there is no answer.
std::optional<Vector2> UISystem::ScreenPointOf(const Object& o) {
  Canvas* canvas = Canvas::Of(o);
  if (auto* rt = o.GetComponent<RectTransform>(); rt && canvas) {
    auto corners = rt->GetWorldCorners();
    Vector2 a = canvas->WorldToScreen(corners[0]), b = canvas->WorldToScreen(corners[2]);
    return (a + b) * 0.5f;
  }
  if (canvas) return canvas->WorldToScreen(o.position());
  if (Camera* cam = world_.mainCamera()) {
    Vector3 s = cam->WorldToScreenPoint(o.position());
    return Vector2{s.x, s.y};
  }
  return std::nullopt;
}

// ============================================================================================
// Pointer routing
// ============================================================================================

EventSystem* UISystem::eventSystem() const {
  // The first active event system in order of registration is used. References whose component is
  // gone fail the cast and are passed over.
  for (auto& r : eventSystems_)
    if (auto* es = dynamic_cast<EventSystem*>(r.Get()); es && es->isActiveAndEnabled()) return es;
  return nullptr;
}

void UISystem::RegisterEventSystem(EventSystem* es) {
  // Removing it first prevents duplicates and moves an event system that registers again to the
  // end of the line.
  UnregisterEventSystem(es);
  eventSystems_.push_back(es);
}

void UISystem::UnregisterEventSystem(EventSystem* es) {
  // Clears out dead references along the way.
  std::erase_if(eventSystems_, [es](const Ref<Component>& r) { return r.Get() == es || !r; });
}

const input::InputState& UISystem::input() const {
  return options_.input ? *options_.input : input::Input::Current();
}

void UISystem::ProcessInput() {
  const input::InputState* in = &input();
  float screenH = static_cast<float>(world_.screen().height());
  render::Point px = in->pointerPixel();
  // The pointer pixel counts from the top, while the UI counts from the bottom: at a screen height
  // of 600, y 100 becomes 500.
  Vector2 p{px.x, screenH - px.y};
  // The pointer goes before the keys, so a press in this frame has already moved the selection
  // when submit and the arrows look it up.
  RoutePointer(p, in->GetMouseButtonDown(0), in->GetMouseButtonUp(0), in->GetMouseButton(0));
  keys_.Dispatch(*in);
  // Submit keys nobody used go to the selected object.
  if (EventSystem* es = eventSystem()) {
    using input::KeyCode;
    bool submit = in->GetKeyDown(KeyCode::Return) || in->GetKeyDown(KeyCode::KeypadEnter) ||
                  in->GetKeyDown(KeyCode::JoystickButton0);
    if (submit && es->sendNavigationEvents) {
      if (Object* sel = es->currentSelectedGameObject()) {
        BaseEventData data(es);
        ExecuteEvents::Execute<ISubmitHandler>(sel, [&](ISubmitHandler& h) { h.OnSubmit(data); });
      }
    }
    // Arrow keys nobody used move from the selected object, one event per key press.
    if (es->sendNavigationEvents) SendMoves(*in, *es);
  }
}

void UISystem::SendMoves(const input::InputState& in, EventSystem& es) {
  using input::KeyCode;
  struct Arrow {
    KeyCode key;
    MoveDirection dir;
    Vector2 vector;
  };
  static constexpr Arrow kArrows[] = {{KeyCode::LeftArrow, MoveDirection::Left, {-1, 0}},
                                      {KeyCode::UpArrow, MoveDirection::Up, {0, 1}},
                                      {KeyCode::RightArrow, MoveDirection::Right, {1, 0}},
                                      {KeyCode::DownArrow, MoveDirection::Down, {0, -1}}};
  for (const Arrow& a : kArrows) {
    if (!in.GetKeyDown(a.key)) continue;
    // Looked up again for each arrow, because a move handler may change the selection. Two arrows
    // pressed in the same frame send two events in the order of the table.
    Object* sel = es.currentSelectedGameObject();
    if (!sel) return;
    AxisEventData data(&es);
    data.moveDir = a.dir;
    data.moveVector = a.vector;
    ExecuteEvents::Execute<IMoveHandler>(sel, [&](IMoveHandler& h) { h.OnMove(data); });
  }
}

void UISystem::InjectPointer(Vector2 p, bool down, bool up) {
  // The hit test needs rectangles, so a pointer injected before the first frame triggers a layout.
  if (laidOutFrame_ < 0) Layout();
  // Only the press itself counts as held. A press at one point and a release farther off than the
  // threshold therefore begin, move and end the drag all within the release call.
  RoutePointer(p, down, up, down && !up);
}

// Moving from one button to another in the same panel sends an exit to the first and an enter to
// the second. The panel is in both lists and gets neither.
void UISystem::Hover(Object* hit) {
  // Objects under the pointer: the hit and its ancestors. Exits first (deepest first), then
  // enters (outermost first).
  std::vector<Ref<Object>> now;
  for (Object* o = hit; o; o = o->parent()) now.push_back(o);
  auto contains = [](const std::vector<Ref<Object>>& list, const Ref<Object>& r) {
    return std::find(list.begin(), list.end(), r) != list.end();
  };
  // A copy, so a handler that routes the pointer again cannot upset this loop. The entries are
  // references rather than pointers, and an object that an earlier handler destroyed is skipped.
  auto old = hovered_;
  for (auto& r : old) {
    if (contains(now, r)) continue;
    if (Object* o = r.Get())
      ExecuteEvents::Execute<IPointerExitHandler>(
          o, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
  }
  for (auto it = now.rbegin(); it != now.rend(); ++it) {
    if (contains(old, *it)) continue;
    if (Object* o = it->Get())
      ExecuteEvents::Execute<IPointerEnterHandler>(
          o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
  }
  hovered_ = std::move(now);
  // Set after the events, so during the handlers it still names the previous object.
  pointer_.pointerEnter = hit;
}

void UISystem::RoutePointer(Vector2 p, bool pressed, bool released, bool held) {
  EventSystem* es = eventSystem();
  pointer_.eventSystem = es;
  // Must come before the position is overwritten, or it would come out as zero. From (10, 10) to
  // (15, 10) it is (5, 0).
  pointer_.delta = p - pointer_.position;
  pointer_.position = p;
  pointer_.pointerId = -1;
  pointer_.used = false;

  // A still pointer with no button activity keeps what it is over: idle frames skip the walk.
  bool active = pressed || released || held || pointer_.IsPointerMoving() || !hoverValid_;
  // On idle frames the last hit is read back through its reference. Something that slides under a
  // resting pointer is thus noticed at the next movement or button activity.
  Object* hit = active ? HitTest(p) : pointer_.pointerCurrentRaycast.Get();
  hoverValid_ = true;
  pointer_.pointerCurrentRaycast = hit;
  if (active) Hover(hit);

  if (pressed) {
    pointer_.eligibleForClick = true;
    pointer_.pressPosition = p;
    pointer_.rawPointerPress = hit;
    pointer_.dragging = false;
    // Selection follows the press: the nearest selectable, or none.
    if (es) {
      // Pressing on nothing selectable clears the selection. Setting it only on a difference
      // avoids selecting the same object twice.
      Object* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
      if (selectable != es->currentSelectedGameObject()) es->SetSelectedGameObject(selectable);
    }
    Object* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    // When nothing takes the pointer down event, the nearest click handler becomes the pressed
    // object, so something that handles only clicks can still be clicked on release.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    pointer_.pointerPress = press;
    pointer_.clickTime = world_.time().unscaledTime;
    Object* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    // The drag target is fixed at the press and does not change with what the pointer passes over
    // later.
    pointer_.pointerDrag = drag;
    if (drag)
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
  }

  // Drags: begin past the threshold, then follow every move while held.
  if ((held || released) && pointer_.pointerDrag) {
    Object* drag = pointer_.pointerDrag.Get();
    float threshold = es ? es->pixelDragThreshold : 10.0f;
    // A release enters this block too, so a quick drag still gets its begin before its end. With a
    // threshold of 10, a press at (100, 100) and a pointer at (106, 108) are exactly 10 apart,
    // which is enough.
    if (drag && !pointer_.dragging && Vector2::Distance(p, pointer_.pressPosition) >= threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(
          drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
      pointer_.dragging = true;
      // A drag is not a click: the press is released without one.
      if (Object* press = pointer_.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        // Cleared so that the release does not send a second pointer up. If the pressed object is
        // also the dragged one, it stays pressed and gets its pointer up on release, but no click.
        pointer_.pointerPress = nullptr;
      }
      pointer_.eligibleForClick = false;
    }
    if (drag && pointer_.dragging && pointer_.IsPointerMoving())
      ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer_); });
  }

  if (released) {
    Object* press = pointer_.pointerPress.Get();
    if (press)
      ExecuteEvents::Execute<IPointerUpHandler>(
          press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    // A click needs the same object at both ends: the handler now under the pointer must be the
    // one that was pressed. Letting go elsewhere sends the pointer up but no click.
    Object* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (press && press == clickHandler && pointer_.eligibleForClick) {
      ++pointer_.clickCount;
      ExecuteEvents::Execute<IPointerClickHandler>(
          press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    }
    if (Object* drag = pointer_.pointerDrag.Get(); drag && pointer_.dragging)
      ExecuteEvents::Execute<IEndDragHandler>(drag,
                                              [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    // The press is forgotten whether or not it ended in a click, and only after the handlers above
    // have read it. A leftover drag target would react to later releases.
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
  }
}

}  // namespace engine::ui
