"""The shared case tables through the page: each request line that case_requests wrote
is done as a user does it in a freshly loaded page (the order machcalc-cli's in-memory
window takes: the page's tab, the shape, the cylinder's variant, the arc type or target,
each box typed and left, the material picked, then 计算), and the page's answer must be
the expected answer line exactly; then the page opened afresh at the address it had
before 计算 must give the same answer."""
import json

# The request keys and the boxes they type into: machcalc-cli's keys (src/cli/request_keys.cpp).
_BOXES = {
    "cylinder": {"diameter": "圆柱直径编辑框", "bore": "圆柱空心直径编辑框", "length": "圆柱长度编辑框",
                 "density": "圆柱比重组合框"},
    "block": {"length": "长方形长度编辑框", "width": "长方形宽度编辑框", "thickness": "长方形料厚编辑框",
              "radius": "长方形圆弧编辑框", "density": "长方形比重组合框"},
    "hexagon": {"across_flats": "六角对边编辑框", "length": "六角长度编辑框", "density": "六角比重组合框"},
    "ramp": {"hole": "直径编辑框", "tool": "刀具直径编辑框", "depth": "下刀深度编辑框"},
    "triangle": {"a": "直角边长a编辑框", "b": "直角边长b编辑框", "c": "直角边长c编辑框",
                 "alpha": "角度a编辑框", "beta": "角度b编辑框"},
}
_SHAPES = {"cylinder": "圆柱形单选框", "block": "长方形单选框", "hexagon": "六角形单选框"}
_OPTIONS = {"none": "圆弧类型单选框无", "2R": "圆弧类型单选框2R", "4R": "圆弧类型单选框4R",
            "a": "直角边长a单选框", "b": "直角边长b单选框", "c": "直角边长c单选框",
            "alpha": "角度a单选框", "beta": "角度b单选框"}
# Each calculation's page, compute button and result label.
_FORMS = {
    "cylinder": (0, "圆柱体计算按钮", "圆柱体重量标签"),
    "block": (0, "长方体计算按钮", "长方体重量标签"),
    "hexagon": (0, "六角体计算按钮", "六角体重量标签"),
    "ramp": (1, "按钮2", "倾斜角度标签"),
    "triangle": (2, "三角函数计算按钮", "三角函数计算标签"),
}
_MATERIAL_BOXES = {"cylinder": "圆柱比重组合框", "block": "长方形比重组合框", "hexagon": "六角比重组合框"}


class Request:
    """A request line as the steps a user takes on the page."""

    def __init__(self, line):
        request = json.loads(line)
        if "shape" in request:
            self.form = request.pop("shape")
            fields = request
        else:
            (self.form, fields), = request.items()
        self.page, self.button, self.label = _FORMS[self.form]
        self.clicks = [_SHAPES[self.form]] if self.form in _SHAPES else []
        if self.form == "cylinder":
            self.clicks.append("圆柱空心单选框" if "bore" in fields else "圆柱实心单选框")
        for key in ("arc", "find"):
            if key in fields:
                self.clicks.append(_OPTIONS[fields[key]])
        # Typing nothing into a box that starts empty changes nothing, except in a material
        # box, where it is the user's emptying of the box.
        self.typed = [(_BOXES[self.form][k], v) for k, v in fields.items()
                      if k in _BOXES[self.form] and (v or k == "density")]
        self.picked = (_MATERIAL_BOXES[self.form], fields["material"]) if "material" in fields else None
        # The block's radius box shows only with 4R; a user types a radius meant for the
        # other arc types while 4R shows the box, then clicks theirs.
        self.radius_first = None
        if self.form == "block" and fields.get("radius") and fields.get("arc") != "4R":
            self.radius_first = fields["radius"]
            self.typed.remove(("长方形圆弧编辑框", self.radius_first))

    def set_up(self, page):
        """A fresh page made ready for 计算, as the request says."""
        page.open()
        if self.page:
            page.click_tab(self.page)
        if self.radius_first:
            page.click_closing_diagrams(_OPTIONS["4R"])
            page.type_and_leave("长方形圆弧编辑框", self.radius_first)
        for radio in self.clicks:
            page.click_closing_diagrams(radio)
        for box, text in self.typed:
            page.type_and_leave(box, text)
        if self.picked:
            page.pick(*self.picked)


def answer_of_click(page, label, click):
    """What the page answers to a compute: the notice shown, else the label's new line,
    else none, in machcalc-cli's answer form."""
    before = page.text(label)
    click()
    shown = page.after_compute(label)
    if len(shown["dialogs"]) > 1:
        return {"error": f"{len(shown['dialogs'])} dialogs open at once"}
    if shown["notice"] is not None:
        return {"notice": shown["notice"]}
    if shown["dialogs"]:
        return {"error": f"a dialog {shown['dialogs'][0]} opened by 计算"}
    return {"none": True} if shown["line"] == before else {"line": shown["line"]}


def run_case_tables(test, page, names, requests, answers):
    for name, line, expected in zip(names, requests, answers):
        with test.subTest(row=name, request=line):
            request = Request(line)
            request.set_up(page)
            fragment = page.fragment()
            answer = answer_of_click(page, request.label, lambda: page.click(request.button))
            test.assertEqual(answer, json.loads(expected))
            page.open_address(fragment)
            test.assertEqual(answer_of_click(page, request.label, lambda: page.click(request.button)), answer,
                             f"restored from #{fragment}")
            test.assertEqual(page.browser.faults(), [])
