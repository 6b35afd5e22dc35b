object Form: TLabelAfterItsControls
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  Caption = 'Labels'
  Color = clSkyBlue
  Icon.ResourceName = 'MAINICON'
  PixelsPerInch = 96
  object Button1: TButton
    Left = 8
    Top = 200
    Width = 80
    Height = 25
    Caption = 'Button'
    TabOrder = 0
  end
  object Edit1: TEdit
    Left = 8
    Top = 40
    Width = 120
    Height = 21
    TabOrder = 1
  end
  object GroupBox1: TGroupBox
    Left = 8
    Top = 100
    Width = 200
    Height = 49
    TabOrder = 2
    object RadioButton1: TRadioButton
      Left = 8
      Top = 16
      Width = 80
      Height = 17
      Caption = '&One'
      TabOrder = 0
    end
  end
  object Label1: TLabel
    Left = 8
    Top = 80
    Width = 60
    Height = 13
    Caption = 'Sound && &Light'
    FocusControl = GroupBox1
  end
  object Label2: TLabel
    Left = 8
    Top = 16
    Width = 60
    Height = 13
    Caption = 'Field'
    FocusControl = Edit1
  end
end
