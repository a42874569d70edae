#!/usr/bin/python3
"""Writes the tiny inpainting networks of the smart tools' tests.

    make_inpaint_models.py OUTDIR

Each takes uint8 "image" (1 x 3 x H x W) and "mask" (1 x 1 x H x W, 0 = fill) with symbolic H and W:
    grey200.onnx        "result": the image with every pixel to fill set to grey 200
    enlarged.onnx       "result": the image padded by 4 pixels on each side (8 larger)
    float_result.onnx   "result": the image as float, not uint8
Run at build time by Debian's python3 with python3-onnx and python3-numpy.
"""
import os
import sys

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

OPSET = [helper.make_operatorsetid("", 13)]
IMAGE = helper.make_tensor_value_info("image", TensorProto.UINT8, [1, 3, "H", "W"])
MASK = helper.make_tensor_value_info("mask", TensorProto.UINT8, [1, 1, "H", "W"])


def model(nodes, out_elem, out_shape, initializers=()):
    result = helper.make_tensor_value_info("result", out_elem, out_shape)
    graph = helper.make_graph(nodes, "velmo_inpaint_test", [IMAGE, MASK], [result],
                              initializer=list(initializers))
    m = helper.make_model(graph, opset_imports=OPSET, producer_name="velmo-tests")
    m.ir_version = 8
    onnx.checker.check_model(m)
    return m


def as_float(name, out):
    return helper.make_node("Cast", [name], [out], to=TensorProto.FLOAT)


def grey200():
    # result = image * keep + 200 * (1 - keep), keep = mask / 255
    consts = [numpy_helper.from_array(np.array(v, dtype=np.float32), n)
              for n, v in (("scale", 1.0 / 255.0), ("one", 1.0), ("grey", 200.0))]
    nodes = [as_float("image", "fimage"), as_float("mask", "fmask"),
             helper.make_node("Mul", ["fmask", "scale"], ["keep"]),
             helper.make_node("Sub", ["one", "keep"], ["fill"]),
             helper.make_node("Mul", ["fimage", "keep"], ["kept"]),
             helper.make_node("Mul", ["fill", "grey"], ["filled"]),
             helper.make_node("Add", ["kept", "filled"], ["sum"]),
             helper.make_node("Round", ["sum"], ["rounded"]),
             helper.make_node("Cast", ["rounded"], ["result"], to=TensorProto.UINT8)]
    return model(nodes, TensorProto.UINT8, [1, 3, "H", "W"], consts)


def enlarged():
    pads = numpy_helper.from_array(np.array([0, 0, 4, 4, 0, 0, 4, 4], dtype=np.int64), "pads")
    nodes = [as_float("image", "fimage"),
             helper.make_node("Pad", ["fimage", "pads"], ["padded"]),
             helper.make_node("Cast", ["padded"], ["result"], to=TensorProto.UINT8)]
    return model(nodes, TensorProto.UINT8, [1, 3, "H8", "W8"], [pads])


def float_result():
    return model([as_float("image", "result")], TensorProto.FLOAT, [1, 3, "H", "W"])


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for name, m in (("grey200.onnx", grey200()), ("enlarged.onnx", enlarged()),
                    ("float_result.onnx", float_result())):
        path = os.path.join(argv[1], name)
        with open(path + ".part", "wb") as f:
            f.write(m.SerializeToString())
        os.replace(path + ".part", path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
