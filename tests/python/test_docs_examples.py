"""The examples of docs/python.md run as written, one after the other, in a
folder of their own (the histogram is written there)."""
import os
import re
from pathlib import Path


def examples():
    text = (Path(os.environ["WINGDIV_DOCS"]) / "python.md").read_text(encoding="utf-8")
    return re.findall(r"```python\n(.*?)```", text, flags=re.DOTALL)


def test_the_python_guide_examples_run(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    blocks = examples()
    assert len(blocks) >= 5
    namespace = {}
    for block in blocks:
        exec(compile(block, "docs/python.md", "exec"), namespace)
    assert (tmp_path / "v_div_corr_scatter.png").stat().st_size > 0
