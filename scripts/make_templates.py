#!/usr/bin/python3
"""Writes the firm's document templates into 模板通用/.

Run by hand after changing the wording or the firm's data:

    /usr/bin/python3 scripts/make_templates.py [output-folder]

Needs python-docx (Debian: python3-docx). The firm's name, address,
telephone and bank data are placeholders ({事务所名称}, {开户银行}, ...) that
the program fills from the firm's profile (事务所信息.ini), so the templates
name no firm and no account of their own.

Every placeholder ("{甲方}") is written as a run of its own, so that a search
for it in the saved file finds it in one piece. The statutes the documents
cite are those in force, their articles quoted word for word (ARTICLES). A
template keeps only the styles it uses (slim_styles), which keeps it small and
quick to load.
"""

import datetime
import os
import re
import sys

from docx import Document
from docx.enum.table import WD_TABLE_ALIGNMENT
from docx.enum.text import WD_ALIGN_PARAGRAPH, WD_LINE_SPACING
from docx.oxml import OxmlElement
from docx.oxml.ns import qn
from docx.shared import Cm, Pt

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

BODY_FONT = "宋体"
TITLE_FONT = "黑体"
BODY_SIZE = Pt(12)  # 小四
TITLE_SIZE = Pt(18)  # 小二
HEADING_SIZE = Pt(12)
PLACEHOLDER = re.compile(r"(\{[^{}]+\})")
# A fixed date in the files' properties keeps regenerated templates identical.
STAMP = datetime.datetime(2012, 3, 1, 9, 0, 0)


# The firm's particulars are placeholders, filled from the firm's profile
# (事务所信息.ini) when a document is generated: no firm is built in.
FIRM = "{事务所名称}"
FIRM_CONTACT = "地址：{事务所地址}  电话：{联系电话}"
BANK_LINE = "户名：{开户名称}；开户银行：{开户银行}；账号：{银行账号}"


# ---------------------------------------------------------------------------
# Building blocks


def set_run_font(run, font=BODY_FONT, size=BODY_SIZE, bold=False):
    run.font.name = font
    run.font.size = size
    run.font.bold = bold
    fonts = run._element.get_or_add_rPr().get_or_add_rFonts()
    fonts.set(qn("w:eastAsia"), font)
    fonts.set(qn("w:ascii"), font)
    fonts.set(qn("w:hAnsi"), font)


def add_runs(paragraph, text, font=BODY_FONT, size=BODY_SIZE, bold=False):
    """Adds `text` to the paragraph; each placeholder becomes one run."""
    for piece in PLACEHOLDER.split(text):
        if piece:
            set_run_font(paragraph.add_run(piece), font, size, bold)


def new_document():
    document = Document()
    section = document.sections[0]
    section.page_width = Cm(21.0)
    section.page_height = Cm(29.7)
    section.top_margin = Cm(2.54)
    section.bottom_margin = Cm(2.54)
    section.left_margin = Cm(3.0)
    section.right_margin = Cm(2.8)

    normal = document.styles["Normal"]
    normal.font.name = BODY_FONT
    normal.font.size = BODY_SIZE
    fonts = normal.element.get_or_add_rPr().get_or_add_rFonts()
    fonts.set(qn("w:eastAsia"), BODY_FONT)
    normal.paragraph_format.space_before = Pt(0)
    normal.paragraph_format.space_after = Pt(0)
    normal.paragraph_format.line_spacing_rule = WD_LINE_SPACING.ONE_POINT_FIVE

    properties = document.core_properties
    properties.author = ""
    properties.last_modified_by = ""
    properties.created = STAMP
    properties.modified = STAMP
    properties.revision = 1
    properties.comments = ""
    return document


def title(document, text, spaced_after=True):
    paragraph = document.add_paragraph()
    paragraph.alignment = WD_ALIGN_PARAGRAPH.CENTER
    paragraph.paragraph_format.space_after = Pt(12) if spaced_after else Pt(0)
    add_runs(paragraph, text, TITLE_FONT, TITLE_SIZE, bold=True)
    return paragraph


def body(document, text, indent=True, align=None, bold=False):
    """A body paragraph, first line indented by two characters."""
    paragraph = document.add_paragraph()
    if indent:
        paragraph.paragraph_format.first_line_indent = Pt(24)
    if align is not None:
        paragraph.alignment = align
    add_runs(paragraph, text, bold=bold)
    return paragraph


def heading(document, text):
    """A clause heading: it goes over to the next page with its clause."""
    paragraph = document.add_paragraph()
    paragraph.paragraph_format.space_before = Pt(6)
    paragraph.paragraph_format.keep_with_next = True
    add_runs(paragraph, text, BODY_FONT, HEADING_SIZE, bold=True)
    return paragraph


def right(document, text):
    return body(document, text, indent=False, align=WD_ALIGN_PARAGRAPH.RIGHT)


def blank(document):
    return document.add_paragraph()


def set_borders(table):
    """Single lines around and between all cells, set on the table itself so
    that a reader which ignores table styles still draws them."""
    properties = table._tbl.tblPr
    borders = OxmlElement("w:tblBorders")
    for edge in ("top", "left", "bottom", "right", "insideH", "insideV"):
        line = OxmlElement(f"w:{edge}")
        line.set(qn("w:val"), "single")
        line.set(qn("w:sz"), "4")
        line.set(qn("w:space"), "0")
        line.set(qn("w:color"), "000000")
        borders.append(line)
    # Word insists on the schema's order of the table properties.
    for later in ("w:shd", "w:tblLayout", "w:tblCellMar", "w:tblLook", "w:tblCaption", "w:tblDescription"):
        follower = properties.find(qn(later))
        if follower is not None:
            follower.addprevious(borders)
            return
    properties.append(borders)


def info_table(document, rows, label_width=Cm(5.6), value_width=Cm(9.6)):
    """The two-column table of a contract's basic data: label, value."""
    table = document.add_table(rows=0, cols=2)
    table.style = "Table Grid"
    table.alignment = WD_TABLE_ALIGNMENT.CENTER
    set_borders(table)
    table.columns[0].width = label_width
    table.columns[1].width = value_width
    for label, value in rows:
        cells = table.add_row().cells
        for cell, text, width in ((cells[0], label, label_width), (cells[1], value, value_width)):
            cell.width = width
            paragraph = cell.paragraphs[0]
            paragraph.paragraph_format.line_spacing_rule = WD_LINE_SPACING.SINGLE
            paragraph.paragraph_format.space_before = Pt(3)
            paragraph.paragraph_format.space_after = Pt(3)
            add_runs(paragraph, text)
    return table


def numbered(document, items):
    for number, item in enumerate(items, start=1):
        body(document, f"{number}. {item}")


# ---------------------------------------------------------------------------
# Lawyer's letters

# The statutes the templates rest on, in force today, and the wording of the
# articles they quote, word for word as published. One paragraph of an
# article is one item; a quotation runs them together, as Chinese legal
# writing does.
CIVIL_CODE = "《中华人民共和国民法典》"
CRIMINAL_PROCEDURE_LAW = "《中华人民共和国刑事诉讼法》"  # as amended in 2018
LAWYERS_LAW = "《中华人民共和国律师法》"

ARTICLES = {
    (CIVIL_CODE, "第五百零九条"): [
        "当事人应当按照约定全面履行自己的义务。",
        "当事人应当遵循诚信原则，根据合同的性质、目的和交易习惯履行通知、协助、保密等义务。",
        "当事人在履行合同过程中，应当避免浪费资源、污染环境和破坏生态。",
    ],
    (CIVIL_CODE, "第五百七十七条"): [
        "当事人一方不履行合同义务或者履行合同义务不符合约定的，应当承担继续履行、采取补救措施或者赔偿损失等违约责任。",
    ],
    (CIVIL_CODE, "第一千一百六十五条"): [
        "行为人因过错侵害他人民事权益造成损害的，应当承担侵权责任。",
        "依照法律规定推定行为人有过错，其不能证明自己没有过错的，应当承担侵权责任。",
    ],
    (CIVIL_CODE, "第一千一百六十七条"): [
        "侵权行为危及他人人身、财产安全的，被侵权人有权请求侵权人承担停止侵害、排除妨碍、消除危险等侵权责任。",
    ],
    (CRIMINAL_PROCEDURE_LAW, "第六十七条"): [
        "人民法院、人民检察院和公安机关对有下列情形之一的犯罪嫌疑人、被告人，可以取保候审：",
        "（一）可能判处管制、拘役或者独立适用附加刑的；",
        "（二）可能判处有期徒刑以上刑罚，采取取保候审不致发生社会危险性的；",
        "（三）患有严重疾病、生活不能自理，怀孕或者正在哺乳自己婴儿的妇女，采取取保候审不致发生社会危险性的；",
        "（四）羁押期限届满，案件尚未办结，需要采取取保候审的。",
        "取保候审由公安机关执行。",
    ],
    (CRIMINAL_PROCEDURE_LAW, "第九十七条"): [
        "犯罪嫌疑人、被告人及其法定代理人、近亲属或者辩护人有权申请变更强制措施。人民法院、人民检察院和公安机关"
        "收到申请后，应当在三日以内作出决定；不同意变更强制措施的，应当告知申请人，并说明不同意的理由。",
    ],
}


def quoted(statute, *articles):
    """The articles quoted in full: 《…》第…条规定：“…”第…条规定：“…”."""
    return statute + "".join(f"{article}规定：“{''.join(ARTICLES[statute, article])}”" for article in articles)


def letter(opening, facts_intro, assessment, demand):
    document = new_document()
    title(document, "律 师 函")
    body(document, "致{致函方}：", indent=False)
    body(document, opening)
    body(document, "一、" + facts_intro)
    body(document, "{事情经过}")
    body(document, "二、" + assessment + demand)
    body(
        document,
        "三、请贵方自收到本律师函之日起{答复时间}个工作日内与委托方联系，协商解决上述事宜。"
        "逾期未予答复或者协商不成的，委托方将依法向人民法院提起诉讼，届时贵方除应承担上述责任外，"
        "还须承担由此产生的诉讼费、保全费、律师费等全部费用及相应的法律后果。",
    )
    body(document, "联系方式：{联系方式}")
    body(document, "特此函告。")
    # The firm, the signing lawyer and the date stay together on one page.
    signature = [
        blank(document),
        right(document, FIRM),
        right(document, FIRM_CONTACT),
        right(document, "律师 ：{律师姓名}"),
    ]
    for paragraph in signature:
        paragraph.paragraph_format.keep_with_next = True
    right(document, "{致函时间}")
    blank(document)
    body(document, "委托方：{委托方}", indent=False)
    return document


def breach_letter():
    return letter(
        opening=(
            f"{FIRM}（以下简称“本所”）接受{{委托方}}（以下简称“委托方”）的委托，"
            "就委托方与贵方于{合同签订日期}签订的合同所引起的{合同类型}纠纷一事，"
            "指派本所律师向贵方郑重致函如下："
        ),
        facts_intro="本律师经审查委托方提供的合同文本、往来函件及付款凭证等材料，确认如下事实：",
        assessment=(
            "本律师认为，委托方与贵方签订的合同系双方真实意思表示，内容不违反法律、行政法规的强制性规定，"
            "合法有效，双方均应按照约定全面履行各自的义务。"
            + quoted(CIVIL_CODE, "第五百零九条", "第五百七十七条")
            + "贵方未按照合同约定履行付款义务，已构成违约，依法应当承担违约责任。"
        ),
        demand="据此，委托方要求贵方立即向委托方支付尚欠的款项人民币{欠款金额}元。",
    )


def infringement_letter():
    return letter(
        opening=(
            f"{FIRM}（以下简称“本所”）接受{{委托方}}（以下简称“委托方”）的委托，"
            "就贵方于{侵权发生日}侵害委托方合法权益所引起的{侵权类型}纠纷一事，"
            "指派本所律师向贵方郑重致函如下："
        ),
        facts_intro="本律师经审查委托方提供的相关证据材料，确认如下事实：",
        assessment=(
            "本律师认为，贵方的上述行为侵害了委托方的合法权益，已构成侵权，依法应当承担侵权责任。"
            + quoted(CIVIL_CODE, "第一千一百六十五条", "第一千一百六十七条")
        ),
        demand="据此，委托方要求贵方立即停止侵害，并赔偿委托方的损失人民币{欠款金额}元。",
    )


# ---------------------------------------------------------------------------
# Bail application


def bail_application():
    document = new_document()
    title(document, "取保候审申请书", spaced_after=False)
    right(document, "（      ）字第      号")
    body(document, "申请人: {律师事务所}{律师姓名}律师。", indent=False)
    body(document, "通讯地址：{通讯地址}电话：{电话}", indent=False)
    blank(document)
    body(document, "申请事项：", indent=False, bold=True)
    body(document, "为犯罪嫌疑人{犯罪嫌疑人姓名}申请取保候审。")
    body(document, "申请理由：", indent=False, bold=True)
    body(
        document,
        "犯罪嫌疑人{犯罪嫌疑人姓名}因涉嫌{涉嫌罪名}，经            人民检察院批准，"
        "于{羁押时间}被依法逮捕羁押。",
    )
    body(
        document,
        "现申请人应犯罪嫌疑人{要求人}{要求人姓名}的要求，为犯罪嫌疑人申请取保候审。"
        "申请人认为，犯罪嫌疑人符合取保候审的条件，对其采取取保候审不致发生社会危险性。"
        "本申请采用{保证方式}的保证方式：{保证人姓名或保证金额}。",
    )
    body(document, quoted(CRIMINAL_PROCEDURE_LAW, "第六十七条", "第九十七条"))
    body(document, "申请人依据上述规定，特提出申请，请予批准。")
    # The addressees, the signatures and the date stay together on one page.
    closing = [
        body(document, "此致", indent=True),
        body(document, "            公安局", indent=False),
        body(document, "            人民检察院", indent=False),
        blank(document),
        right(document, "申请人（签名）：                "),
        right(document, "律师事务所（盖章）：                "),
    ]
    for paragraph in closing:
        paragraph.paragraph_format.keep_with_next = True
    right(document, "{致函时间}")
    return document


# ---------------------------------------------------------------------------
# Engagement contracts

LAWYERS = "{乙方指派的律师1}  {乙方指派的律师2}  {乙方指派的律师3}（律师姓名手写无效）"


def special_terms(copies):
    return [
        "本合同第一条所列基本信息均应打印填写，手写填写或者手写修改的内容无效。",
        "甲方应当将律师费及其他应付乙方的费用支付至乙方的银行账户，或者到乙方财务部门交纳并取得乙方出具的"
        "正式票据；乙方律师个人无权收取任何费用，甲方向律师个人支付的款项不视为向乙方支付。",
        "乙方收取律师费后，应当向甲方开具正式发票。",
        "律师费不包括应当支付给第三方的诉讼费、鉴定费、评估费、公告费、保全费等费用，"
        "亦不包括乙方律师前往北京市以外地区办理委托事项所需的差旅费用。",
        "乙方律师在办理委托事项过程中形成的工作文书及案卷材料，由乙方按照律师业务档案管理的规定归档保存。",
        f"本合同一式{copies}份，甲乙双方各执相同份数，每份具有同等法律效力。",
        "本合同未尽事宜，由甲乙双方协商一致后签订补充协议；补充协议与本合同具有同等法律效力。",
        "本合同自甲方签字（或盖章）、乙方盖章之日起生效。",
    ]


def signature_lines(document, client_label):
    """The signatures of both parties, kept together on one page."""
    lines = [
        blank(document),
        body(document, f"{client_label}（签字或盖章）：", indent=False),
        blank(document),
        body(document, f"乙方：{FIRM}（盖章）", indent=False),
        body(document, FIRM_CONTACT, indent=False),
        blank(document),
    ]
    for paragraph in lines:
        paragraph.paragraph_format.keep_with_next = True
    body(document, "洽谈律师（签字）：", indent=False)


def civil_contract():
    document = new_document()
    title(document, "{案件委托合同}")
    body(
        document,
        "甲方因案件需要，委托乙方指派律师提供法律服务。甲乙双方根据"
        f"{CIVIL_CODE}{LAWYERS_LAW}的有关规定，经平等协商，订立本合同，共同遵守。",
    )
    heading(document, "第一条 基本信息")
    info_table(
        document,
        [
            ("合同编号", "{合同编号}"),
            ("甲方", "{甲方}"),
            ("乙方", "{乙方}"),
            ("甲方指定的联系人", "{甲方指定的联系人}"),
            ("乙方指派的律师", LAWYERS),
            ("律师的执业证号（必填）", "{律师的执业证号}"),
            ("委托代理事项", "{委托代理事项}"),
            ("委托代理权限", "{委托代理权限}"),
            ("北京市内交通费（大写）", "{交通费}"),
            ("律师代理费（大写）", "{律师代理费}"),
            ("合同签订日期", "{合同签订日期}"),
            ("合同签订期间（手写时间无效）", "{合同签订期间}"),
        ],
    )
    heading(document, "第二条 特别约定")
    numbered(document, special_terms("{X}"))
    body(document, "{第二条以后的条款}")
    signature_lines(document, "甲方")
    return document


def criminal_contract():
    document = new_document()
    title(document, "刑事案件聘请律师合同")
    body(
        document,
        "甲方为犯罪嫌疑人或被告人聘请律师提供法律服务，委托乙方指派律师办理。甲乙双方根据"
        f"{CIVIL_CODE}{CRIMINAL_PROCEDURE_LAW}{LAWYERS_LAW}的有关规定，经平等协商，订立本合同，共同遵守。",
    )
    heading(document, "第一条、基本信息")
    info_table(
        document,
        [
            ("编号", "{合同编号}"),
            ("委托人（甲方）", "{甲方}"),
            ("犯罪嫌疑人或被告", "{犯罪嫌疑人或被告人}"),
            ("受托人（乙方）", "{乙方}"),
            ("乙方指派的律师", LAWYERS),
            ("律师执业证号（必填）", "{律师的执业证号}"),
            ("乙方提供法律服务的阶段或内容", "{乙方提供法律服务的阶段或内容}"),
            ("合同签订日期", "{合同签订日期}"),
            ("委托费用（大写）", "{委托费用}"),
            ("费用的支付条件或日期", "{费用的支付条件或日期}"),
            ("律师会见次数", "本阶段乙方律师会见不超过______次，每超出一次另收费用人民币______元。"),
            ("合同签订期间", "{合同签订期间}"),
        ],
    )
    heading(document, "第二条 特别约定")
    numbered(document, special_terms("二"))
    body(document, "{第二条以后的条款}")
    signature_lines(document, "委托人（甲方）")
    return document


# ---------------------------------------------------------------------------
# Default clause documents: the clauses after article 2, which the lawyer may
# edit on the input screen before generating.


def civil_clauses():
    document = new_document()
    heading(document, "第三条 甲方的义务")
    numbered(
        document,
        [
            "甲方应当真实、详尽、及时地向乙方律师叙述案情，提供与委托代理事项有关的证据、文件及其他事实材料，"
            "并对其真实性负责。",
            "甲方应当按照本合同的约定按时足额支付律师费及其他费用。",
            "甲方指定的联系人负责与乙方及乙方律师联络，转达甲方的意见和要求，提供有关材料；"
            "甲方变更联系人的，应当及时书面通知乙方。",
            "甲方不得要求乙方律师提供违反法律、法规、规章或者律师执业规范的服务。",
        ],
    )
    heading(document, "第四条  乙方的义务")
    numbered(
        document,
        [
            "乙方指派的律师作为承办律师，负责办理本合同约定的委托事项；乙方根据工作需要，"
            "可以更换承办律师，或者指派其他律师、律师助理协助承办律师工作，并及时告知甲方。",
            "乙方律师应当以事实为根据，以法律为准绳，勤勉尽责地维护甲方的合法权益。",
            "乙方律师不得在同一案件中为对方当事人担任代理人，不得代理与甲方利益相冲突的法律事务。",
            "乙方律师对在执业活动中知悉的甲方商业秘密和个人隐私负有保密义务，但法律另有规定的除外。",
        ],
    )
    heading(document, "第五条 费用")
    numbered(
        document,
        [
            f"甲方应当将律师费汇入乙方的银行账户（{BANK_LINE}）。",
            "在委托代理过程中，因甲方增加诉讼请求或者对方提出反诉等原因致使案件争议金额增加的，"
            "甲方应当按照增加部分另行支付律师费。",
            "办理委托事项所需的诉讼费、鉴定费、评估费、公告费、保全费等应当支付给第三方的费用，由甲方承担；"
            "需由乙方代为交纳的，甲方应当预先支付。",
            "乙方律师前往北京市以外地区办理委托事项所需的交通费、食宿费等差旅费用，由甲方预先支付，"
            "凭票据据实结算。",
        ],
    )
    heading(document, "第六条 合同的变更和解除")
    numbered(
        document,
        [
            "经甲乙双方协商一致，可以变更或者解除本合同。",
            "甲方隐瞒事实、提供虚假证据材料，或者坚持要求乙方律师提供违法服务的，乙方有权解除本合同，"
            "已收取的律师费不予退还。",
            "乙方无正当理由不履行本合同约定的义务的，甲方有权解除本合同。",
        ],
    )
    heading(document, "第七条 违约责任")
    numbered(
        document,
        [
            "乙方无正当理由不提供本合同约定的法律服务或者违反本合同约定的义务的，"
            "应当根据已完成工作的情况退还部分或者全部律师费。",
            "甲方无正当理由不按约定支付律师费及其他费用的，乙方有权中止提供法律服务，并要求甲方支付所欠费用。",
            "甲方无正当理由单方解除本合同的，已支付的律师费不予退还；尚未支付的，甲方仍应全额支付。",
        ],
    )
    heading(document, "第八条 合同有效期")
    body(document, "本合同有效期自本合同生效之日起至本合同约定的委托事项办理完毕之日止。")
    return document


def criminal_clauses():
    document = new_document()
    clauses = [
        ("第三条", "乙方律师依据事实和法律提供辩护或者代理服务，不对案件的处理结果作出任何承诺或者保证。"),
        (
            "第四条",
            "乙方指派的律师因故不能继续承办本案的，乙方可以指派本所其他律师接替，并及时告知甲方；"
            "接替律师与原承办律师享有同等的权利，承担同等的义务。",
        ),
        (
            "第五条",
            f"甲方应当将委托费用汇入乙方的银行账户（{BANK_LINE}）。"
            "乙方律师前往北京市以外地区办理本案所需的交通费、食宿费等差旅费用，由甲方预先支付，凭票据据实结算。"
            "非因乙方过错致使本合同提前终止的，乙方已收取的委托费用不予退还。",
        ),
        (
            "第六条",
            "案件进入审判阶段后，被告人有权要求人民法院通知乙方律师担任其辩护人出庭辩护。"
            "被告人明确表示放弃该项权利或者拒绝乙方律师为其辩护的，本合同自行终止，乙方已收取的委托费用不予退还。",
        ),
        (
            "第七条",
            "因履行本合同发生争议的，双方应当协商解决；协商不成的，任何一方均可向犯罪嫌疑人或者被告人住所地"
            "人民法院提起诉讼。",
        ),
        ("第八条", "本合同有效期自本合同生效之日起至本合同约定的委托事项办理完毕之日止。"),
    ]
    for number, text in clauses:
        paragraph = document.add_paragraph()
        paragraph.paragraph_format.first_line_indent = Pt(24)
        add_runs(paragraph, number + " ", bold=True)
        add_runs(paragraph, text)
    return document


# ---------------------------------------------------------------------------
# Calculation sheet (计算书): a calculator's result for the case file. The
# program fills the placeholders from its record of the computation: the
# matter's lines, inputs and results as tables, the working, the total in
# capitals, the sources of the figures and the articles quoted in full. A
# section the computation has nothing for is left out with its heading, and
# "{节号}" numbers the headings that remain (一、二、…).

HEADER_NAME_SIZE = Pt(15)
SMALL_SIZE = Pt(9)


def page_field(paragraph, instruction, shown):
    """A Word field (PAGE, NUMPAGES) showing `shown` until Word updates it."""
    field = OxmlElement("w:fldSimple")
    field.set(qn("w:instr"), f" {instruction} ")
    run = paragraph.add_run(shown)
    set_run_font(run, size=SMALL_SIZE)
    field.append(run._element)
    paragraph._p.append(field)


def bottom_rule(paragraph):
    """A thin line under the paragraph: the letterhead's rule."""
    properties = paragraph._p.get_or_add_pPr()
    borders = OxmlElement("w:pBdr")
    line = OxmlElement("w:bottom")
    line.set(qn("w:val"), "single")
    line.set(qn("w:sz"), "6")
    line.set(qn("w:space"), "1")
    line.set(qn("w:color"), "000000")
    borders.append(line)
    properties.append(borders)


def sheet_letterhead(section):
    header = section.header
    name = header.paragraphs[0]
    name.alignment = WD_ALIGN_PARAGRAPH.CENTER
    add_runs(name, FIRM, TITLE_FONT, HEADER_NAME_SIZE, bold=True)
    contact = header.add_paragraph()
    contact.alignment = WD_ALIGN_PARAGRAPH.CENTER
    contact.paragraph_format.space_after = Pt(2)
    add_runs(contact, FIRM_CONTACT, BODY_FONT, SMALL_SIZE)
    bottom_rule(contact)

    pages = section.footer.paragraphs[0]
    pages.alignment = WD_ALIGN_PARAGRAPH.CENTER
    add_runs(pages, "第 ", size=SMALL_SIZE)
    page_field(pages, "PAGE", "1")
    add_runs(pages, " 页  共 ", size=SMALL_SIZE)
    page_field(pages, "NUMPAGES", "1")
    add_runs(pages, " 页", size=SMALL_SIZE)


def sheet_section(document, caption, placeholder):
    heading(document, "{节号}" + caption).paragraph_format.keep_with_next = True
    body(document, placeholder, indent=False)


def calculation_sheet():
    document = new_document()
    sheet_letterhead(document.sections[0])
    title(document, "{计算书标题}")
    body(document, "{案件信息}", indent=False)
    body(document, "计算项目：{计算项目}", indent=False)
    body(document, "计算日期：{计算日期}", indent=False)
    sheet_section(document, "输入数据", "{输入数据}")
    sheet_section(document, "计算过程", "{计算过程}")
    sheet_section(document, "计算结果", "{计算结果}")
    sheet_section(document, "数据来源", "{数据来源}")
    sheet_section(document, "说明", "{说明}")
    sheet_section(document, "法律依据", "{法律依据}")
    blank(document)
    right(document, FIRM)
    right(document, "{计算日期}")
    return document


# ---------------------------------------------------------------------------
# A lean package. The writing library's own template carries every built-in
# style of the word processor (a styles part of some 350 KB, and a second copy
# of it for an older version) although a template uses a handful; reading
# them is most of the time a program spends on loading a template.

STYLE_REFERENCES = ("w:pStyle", "w:rStyle", "w:tblStyle", "w:numStyleLink", "w:styleLink")


def referenced_styles(element):
    return {node.get(qn("w:val")) for tag in STYLE_REFERENCES for node in element.iter(qn(tag))}


def slim_styles(document):
    """Keeps the styles the document and its numbering refer to, the default
    style of each kind (they apply where no style is named) and the styles
    these are based on or linked to; drops the rest and the latent-style
    table. Nothing that is drawn changes."""
    styles = document.styles.element
    by_id = {style.get(qn("w:styleId")): style for style in styles.findall(qn("w:style"))}
    wanted = referenced_styles(document.element) | referenced_styles(document.part.numbering_part.element)
    wanted |= {name for name, style in by_id.items() if style.get(qn("w:default")) in ("1", "true", "on")}
    pending = [name for name in wanted if name in by_id]
    kept = set()
    while pending:
        name = pending.pop()
        if name in kept:
            continue
        kept.add(name)
        for tag in ("w:basedOn", "w:link"):
            reference = by_id[name].find(qn(tag))
            if reference is not None and reference.get(qn("w:val")) in by_id:
                pending.append(reference.get(qn("w:val")))
    for name, style in by_id.items():
        if name not in kept:
            styles.remove(style)
            continue
        following = style.find(qn("w:next"))
        if following is not None and following.get(qn("w:val")) not in kept:
            style.remove(following)
    latent = styles.find(qn("w:latentStyles"))
    if latent is not None:
        styles.remove(latent)
    # The Word 2010 copy of the styles goes too: it holds the library's
    # styles untouched (not the templates' Normal style), and styles.xml is
    # the part word processors read.
    for rel_id, relationship in list(document.part.rels.items()):
        if relationship.reltype.endswith("/stylesWithEffects"):
            document.part.drop_rel(rel_id)


TEMPLATES = [
    ("取保候审申请书", bail_application),
    ("律师函违约类", breach_letter),
    ("律师函侵权类", infringement_letter),
    ("委托律师合同民事类", civil_contract),
    ("委托律师合同刑事类", criminal_contract),
    ("委托律师合同民事类二条后", civil_clauses),
    ("委托律师合同刑事类二条后", criminal_clauses),
    ("计算书", calculation_sheet),
]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "模板通用")
    os.makedirs(folder, exist_ok=True)
    for name, build in TEMPLATES:
        path = os.path.join(folder, name + ".docx")
        document = build()
        slim_styles(document)
        document.save(path)
        print(path)


if __name__ == "__main__":
    main()
